#include "platform/db/PermissaoFetchAll.h"

#include <atomic>

namespace pl {

namespace {
// One connection per process: one flag.
std::atomic<bool> permiteFetchAll{true};
}  // namespace

bool PermiteFetchAll() { return permiteFetchAll.load(); }
void SetPermiteFetchAll(bool permite) { permiteFetchAll.store(permite); }

}  // namespace pl
