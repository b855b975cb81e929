#include "staffdesk/frame/nMoxSQLAfastamentos.h"

namespace staffdesk {

std::string TnMoxSQLAfastamentos::SQLGetAfastamentoIns() { return "AfastamentoIns"; }

}  // namespace staffdesk
