// The language model over the small ARPA model in model/small.arpa: read at the first use, words
// found in any case and in Latin-1, the probabilities and backoffs of the file, a missing file
// and files that are no model, and one model scored from two threads at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "language_model.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = QUORVEL_MODEL_FIXTURE;
const std::string kSmallModel = kFixture + "/small.arpa";

// kLanguageModelVariable set (or unset) for one test, and as it was afterwards.
class ScopedModelVariable {
  public:
    explicit ScopedModelVariable(const char* value) {
        if (const char* was = std::getenv(kLanguageModelVariable)) was_ = was;
        value ? setenv(kLanguageModelVariable, value, 1) : unsetenv(kLanguageModelVariable);
    }
    ~ScopedModelVariable() {
        was_ ? setenv(kLanguageModelVariable, was_->c_str(), 1) : unsetenv(kLanguageModelVariable);
    }

  private:
    std::optional<std::string> was_;
};

TEST(LanguageModel, PathFromTheEnvironmentOrDebiansModel) {
    {
        const ScopedModelVariable set("/somewhere/else.lm");
        EXPECT_EQ(LanguageModelPath(), "/somewhere/else.lm");
    }
    const ScopedModelVariable unset(nullptr);
    EXPECT_EQ(LanguageModelPath(), "/usr/share/pocketsphinx/model/en-us/en-us.lm.bin");
}

TEST(LanguageModel, AMissingFileIsNoModelAndNoError) {
    LanguageModel model(kFixture + "/no-such.lm.bin");
    EXPECT_FALSE(model.Load());
    EXPECT_FALSE(model.Load());
    EXPECT_EQ(model.Word("OLD"), kNoWord);
    EXPECT_EQ(model.MissingMessage(),
              "no language model at " + kFixture +
                  "/no-such.lm.bin (the Debian package pocketsphinx-en-us)");
}

TEST(LanguageModel, FindsWordsInAnyCaseAndInLatin1) {
    LanguageModel model(kSmallModel);
    ASSERT_TRUE(model.Load());
    EXPECT_NE(model.Word("OLD"), kNoWord);
    EXPECT_EQ(model.Word("old"), model.Word("OLD"));
    EXPECT_NE(model.Word("CAF\xC9"), kNoWord);  // the model spells it in UTF-8
    EXPECT_EQ(model.Word("OLDE"), kNoWord);
    EXPECT_EQ(model.Word(""), kNoWord);
    EXPECT_NE(model.SentenceStart(), model.SentenceEnd());
}

struct ProbabilityCase {
    std::string name;
    std::vector<std::string> words;  // the word scored last, after its history
    double log10;
};

using support::PrintTo;

class Probabilities : public ::testing::TestWithParam<ProbabilityCase> {};

TEST_P(Probabilities, AreTheFilesWithItsBackoffs) {
    LanguageModel model(kSmallModel);
    ASSERT_TRUE(model.Load());
    const std::vector<std::string>& words = GetParam().words;
    std::vector<ModelWord> found;
    for (const std::string& word : words)
        found.push_back(word == "<s>" ? model.SentenceStart() : model.Word(word));
    const std::size_t n = found.size();
    const LanguageModel::Asked asked{.word = found[n - 1],
                                     .previous = n > 1 ? found[n - 2] : kNoWord,
                                     .beforeThat = n > 2 ? found[n - 3] : kNoWord};
    const double log10 = model.Log10Probability(asked.word, asked.previous, asked.beforeThat);
    EXPECT_NEAR(log10, GetParam().log10, 1e-3);
    // Asked among others, the same.
    const LanguageModel::Asked others[] = {asked, {.word = found[0]}, asked};
    double scores[3] = {};
    model.Log10Probabilities(others, scores);
    EXPECT_EQ(scores[0], log10);
    EXPECT_EQ(scores[2], log10);
}

INSTANTIATE_TEST_SUITE_P(
    SmallModel, Probabilities,
    ::testing::Values(
        ProbabilityCase{"Unigram", {"WEST"}, -2.5},
        ProbabilityCase{"Bigram", {"OLD", "WEST"}, -0.3},
        ProbabilityCase{"Trigram", {"OLD", "WEST", "ACTION"}, -0.1},
        ProbabilityCase{"AfterTheStart", {"<s>", "OLD", "WEST"}, -0.1},
        // no bigram OLD DOTS: OLD's backoff, then DOTS on its own
        ProbabilityCase{"BigramBackedOff", {"OLD", "DOTS"}, -0.3 - 3.5},
        // no trigram WEST ACTION CODE: the backoff of WEST ACTION, then as for a bigram
        ProbabilityCase{"TrigramBackedOff", {"WEST", "ACTION", "CODE"}, -0.2 - 0.3 - 3.0}),
    support::ByCaseName());

struct RefusedCase {
    std::string name;
    std::string bytes;
};

class RefusedFiles : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFiles, AreRefusedWithTheirPathEveryTime) {
    const fs::path path = fs::temp_directory_path() / ("quorvel-model-" + GetParam().name + ".lm");
    std::ofstream(path, std::ios::binary) << GetParam().bytes;
    LanguageModel model(path.string());
    for (int time = 0; time < 2; ++time) {
        try {
            model.Load();
            ADD_FAILURE() << "no error";
        } catch (const LanguageModelError& e) {
            EXPECT_EQ(std::string(e.what()), path.string() +
                                                 ": not a language model (an ARPA text or a "
                                                 "Sphinx binary model)");
        }
    }
    fs::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    NoModel, RefusedFiles,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Text", "this is not a model\n"},
                      RefusedCase{"BadCount", "\\data\\\nngram 1=x\n\n\\1-grams:\n\\end\\\n"},
                      RefusedCase{"CutShort", "\\data\\\nngram 1=3\n\n\\1-grams:\n-1.0\t<s>\n"}),
    support::ByCaseName());

TEST(LanguageModel, AFolderIsRefused) {
    LanguageModel model(kFixture);
    EXPECT_THROW(model.Load(), LanguageModelError);
}

// The library's scoring writes caches of its own for a trigram's score, not a bigram's: two
// threads that load and score the same model at once, one a score at a time and one the two
// together, must each get the file's figures (and ThreadSanitizer sees no race).
TEST(LanguageModel, ScoresFromTwoThreadsAtOnce) {
    LanguageModel model(kSmallModel);
    const auto score = [&model](double& sum, bool together) {
        model.Load();
        const ModelWord old = model.Word("OLD");
        const ModelWord west = model.Word("WEST");
        const LanguageModel::Asked asked[] = {
            {.word = model.Word("ACTION"), .previous = west, .beforeThat = old},
            {.word = model.Word("DOTS"), .previous = old, .beforeThat = kNoWord}};
        double scores[2] = {};
        for (int i = 0; i < 2000; ++i) {
            if (together) {
                model.Log10Probabilities(asked, scores);
            } else {
                for (int k = 0; k < 2; ++k)
                    scores[k] = model.Log10Probability(asked[k].word, asked[k].previous,
                                                       asked[k].beforeThat);
            }
            sum += scores[0] + scores[1];
        }
    };
    double first = 0;
    double second = 0;
    {
        std::jthread a(score, std::ref(first), false);
        std::jthread b(score, std::ref(second), true);
    }
    EXPECT_NEAR(first, 2000 * (-0.1 - 3.8), 2000 * 1e-4);  // the library counts in steps of 4e-5
    EXPECT_NEAR(second, first, 1e-9);
}

}  // namespace
}  // namespace quorvel
