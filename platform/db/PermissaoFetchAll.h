#pragma once
// The connection's permission to fetch every row of a query at once. Long
// runs that walk big cursors switch it off for their duration and give the
// saved value back at the end (TnFetchAllSaver does both).
namespace pl {

bool PermiteFetchAll();
void SetPermiteFetchAll(bool permite);

class TnFetchAllSaver {
 public:
  explicit TnFetchAllSaver(bool permite) : salvo_(PermiteFetchAll()) { SetPermiteFetchAll(permite); }
  ~TnFetchAllSaver() { SetPermiteFetchAll(salvo_); }
  TnFetchAllSaver(const TnFetchAllSaver&) = delete;
  TnFetchAllSaver& operator=(const TnFetchAllSaver&) = delete;

 private:
  bool salvo_;
};

}  // namespace pl
