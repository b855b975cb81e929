#pragma once
// Texts of the employee contract utilities that write leaves.
#include <string>

namespace staffdesk {

class TnMoxSQLAfastamentos {
 public:
  // The insert of one leave, with who wrote it and its eSocial state: the
  // stored statement's name, which the statement runners take as well as a
  // text (so its parameter types apply).
  static std::string SQLGetAfastamentoIns();
};

}  // namespace staffdesk
