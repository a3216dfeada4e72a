// quorvel-find's define: what words mean, from WordNet, a block of senses a word or one line each.
#pragma once

#include "find_request.h"
#include "job.h"
#include "terminal.h"

namespace quorvel {

// The job of define, as PrepareJob describes it. It reads no word list; a word without a
// definition is told on standard error and the job ends in JobFailed once every word is written.
Job DefineJob(const Request& r, TerminalEncoding encoding);

}  // namespace quorvel
