#pragma once
// Whether a dataset came from ExecutarSQL, so RefreshSQL can run its query again.
namespace pl {
class TnClientDataSet;
bool AbertoPorExecutarSQL(const TnClientDataSet& ds) noexcept;
}  // namespace pl
