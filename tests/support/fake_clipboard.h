// A clipboard for tests: it holds a text or none, can be made to fail like a clipboard that
// another program holds open, and records every text set on it. Plain C++, for any test framework.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clipboard.h"

namespace quorvel::fakes {

class FakeClipboard final : public Clipboard {
  public:
    FakeClipboard() = default;
    explicit FakeClipboard(std::string text) : text_(std::move(text)) {}

    // What it holds: a text (kept as given, NULs included) or nothing, as with a picture only.
    void HoldText(std::string text) { text_ = std::move(text); }
    void HoldNoText() { text_.reset(); }
    const std::optional<std::string>& Held() const { return text_; }

    // Failing get or set throws "Cannot open clipboard" and changes nothing here.
    void FailOnGet(bool fail = true) { failGet_ = fail; }
    void FailOnSet(bool fail = true) { failSet_ = fail; }

    // Every text that a successful SetText left, in order.
    const std::vector<std::string>& TextsSet() const { return textsSet_; }
    int GetCalls() const { return getCalls_; }
    int SetCalls() const { return setCalls_; }

    bool HasText() const override { return text_.has_value(); }

    std::string GetText() override {
        ++getCalls_;
        if (failGet_) throw ClipboardError();
        return text_.value_or(std::string());
    }

    void SetText(std::string_view text) override {
        ++setCalls_;
        if (failSet_) throw ClipboardError();
        text_ = std::string(text);
        textsSet_.push_back(*text_);
    }

  private:
    std::optional<std::string> text_;
    bool failGet_ = false;
    bool failSet_ = false;
    std::vector<std::string> textsSet_;
    int getCalls_ = 0;
    int setCalls_ = 0;
};

}  // namespace quorvel::fakes
