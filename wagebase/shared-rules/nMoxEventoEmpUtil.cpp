#include "wagebase/shared-rules/nMoxEventoEmpUtil.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace {

// Rows of the same company and event come newest first, so that the look-up
// finds the setting in force.
const char* const kSqlEventoEmp =
    "SELECT CODIGOEMPRESA, CODIGOEVENTO, CAST(COALESCE(RATEIOTIPOAULA, 0) AS INTEGER) RATEIOTIPOAULA "
    "FROM EVENTOEMP C WHERE CODIGOEMPRESA > 0 %s ORDER BY CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL DESC";

// A condition that ends or comments out the statement is refused.
void ValidarFiltro(std::string_view filtro) {
  std::string f = pl::UpperCase(pl::Trim(filtro));
  if (f.empty()) return;
  bool inicioAnd = f.rfind("AND", 0) == 0 && f.size() > 3 && (f[3] == ' ' || f[3] == '(');
  if (!inicioAnd || f.find(';') != std::string::npos || f.find("--") != std::string::npos ||
      f.find("/*") != std::string::npos)
    throw pl::Exception("Filtro de empresas inválido: " + std::string(filtro));
}

}  // namespace

TnMoxEventoEmpUtil::TnMoxEventoEmpUtil() = default;
TnMoxEventoEmpUtil::~TnMoxEventoEmpUtil() = default;

void TnMoxEventoEmpUtil::SetCodigoEmpresa(std::int32_t codigo) {
  FCodigoEmpresa = codigo;
  if (FCurEventoEmp) Localizar();
}

void TnMoxEventoEmpUtil::SetCodigoEvento(std::int32_t codigo) {
  FCodigoEvento = codigo;
  if (FCurEventoEmp) Localizar();
}

void TnMoxEventoEmpUtil::CarregaCursorEventoEmp(std::string_view AFiltroEmpresa) {
  ValidarFiltro(AFiltroEmpresa);
  FCurEventoEmp.reset();
  std::string sql = kSqlEventoEmp;
  sql.replace(sql.find("%s"), 2, AFiltroEmpresa);
  FCurEventoEmp = pl::ExecutarSQL(sql);
  Localizar();
}

void TnMoxEventoEmpUtil::Localizar() {
  EventoEmp = FCurEventoEmp->Locate("CODIGOEMPRESA;CODIGOEVENTO", pl::VarArrayOf({FCodigoEmpresa, FCodigoEvento}));
  RateiroTipoAula = EventoEmp ? FCurEventoEmp->FieldByName("RATEIOTIPOAULA")->AsInteger() : 0;
}

bool TnMoxEventoEmpUtil::PermiteRateio() const {
  bool permite = true;
  if (EventoEmp) permite = RateiroTipoAula != 0;
  if (EhEstruturaPlanoSaude() || EhEstruturaPensaoJudicial()) permite = false;
  return permite;
}

bool TnMoxEventoEmpUtil::EhEstruturaPlanoSaude() const { return CodigoEstrutura.substr(0, 5) == "97.09"; }

bool TnMoxEventoEmpUtil::EhEstruturaPensaoJudicial() const { return CodigoEstrutura.substr(0, 5) == "97.02"; }

std::string FiltroEmpresaEventoEmp(std::string_view empresas) {
  std::string cond = pl::FilterInterval("C.CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
  return cond.empty() ? std::string() : " AND " + cond;
}
