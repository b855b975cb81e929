/*
 * Turns the screen's parameters into a query over employees and third parties, loads the rows into
 * FPessoas, and stores qualification results in batches. A derived screen calls PreparaCursor,
 * then AdicionarQualificacao per person, then GravarQualificacoes inside its own transaction. The
 * four private queues hold the deletes and inserts between those calls, separately for the two
 * tables. PreparaCursor also empties the queues, so rows must be queued after it.
 */
#include "staffdesk/portal/nMoxDPeSocialQualifBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"

using namespace pl;

namespace staffdesk {

namespace {

// Besides a row of the same day, the delete removes status 3, pending, whatever its date. A result
// thus replaces the waiting row of an earlier export, while finished results of other days remain
// as history.
constexpr const char* kDelFunc =
    "Delete from ESOCIALQUALIF where CODIGOFUNCPESSOA = :pCodigoFuncPessoa and ((DATA = :pData) or (Status = 3))";
constexpr const char* kDelTerc =
    "Delete from ESOCIALQUALIFTERC where CODIGOTERC = :pCodigoTerc and ((DATA = :pData) or (Status = 3))";

// "dd/mm/yyyy" (or yyyy-mm-dd) to a date; 0 when unreadable.
TDateTime LerData(const std::string& s) {
  int d = 0, m = 0, a = 0;
  TDateTime r = 0;
  // A text with dashes stops this scan after its first number, so it falls through to the next
  // pattern. An impossible date such as 31/02/2030 is refused by TryEncodeDate and ends as 0.
  if (std::sscanf(s.c_str(), "%d/%d/%d", &d, &m, &a) == 3 && TryEncodeDate(a, m, d, r)) return r;
  if (std::sscanf(s.c_str(), "%d-%d-%d", &a, &m, &d) == 3 && TryEncodeDate(a, m, d, r)) return r;
  return 0;
}

}  // namespace

// Sixteen zeros and a single 1 add up to 1 and give sqDivergencia. Pending rows do not pass
// through here; their status is given directly.
int StatusDosCodigos(const TnCodigosQualif& codigos) {
  int soma = 0;
  for (int c : codigos) soma += c;
  return soma == 0 ? sqSemDivergencia : sqDivergencia;
}

void TnMoxDPeSocialQualifBase::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetMsgExibir(true);
}

void TnMoxDPeSocialQualifBase::DepoisConfigurar(TnFrmVisual& form) { TnDMDovodOroza::DepoisConfigurar(form); }

// Derived screens may declare different parameters, so the selection code asks here before reading
// one and falls back to a default.
bool TnMoxDPeSocialQualifBase::ParamExiste(std::string_view alias) const {
  return npqDovodOroza && npqDovodOroza->ParamExists(alias);
}

bool TnMoxDPeSocialQualifBase::Importacao() const {
  return ParamExiste("pTipoGeracao") && Trim(Param("pTipoGeracao")) == "1";
}

std::string TnMoxDPeSocialQualifBase::PegarParamFuncPessoa() const {
  std::string empresas = ParamExiste("pEmpresas") ? Trim(Param("pEmpresas")) : "";
  std::string funcs = ParamExiste("pFuncs") ? Trim(Param("pFuncs")) : "";
  std::string listar = ParamExiste("pListarDemitido") ? Trim(Param("pListarDemitido")) : "";
  TDateTime data = ParamExiste("pDataDemitido") ? LerData(Trim(Param("pDataDemitido"))) : 0;
  // A return file may concern anyone, so an import overrides the screen's filters; the clause is
  // then just "where 0 = 0".
  if (Importacao()) {
    empresas.clear();
    funcs.clear();
    listar = "1";
    data = 0;
  }
  // The condition that is true for every row lets the filters below be appended with "and" in any
  // combination.
  std::string w = " where 0 = 0 ";
  if (!empresas.empty()) w += " and (" + FilterInterval("FC.CodigoEmpresa", empresas, tiNumeric, 0, false) + ")";
  if (!funcs.empty()) w += " and (" + FilterInterval("FC.CodigoFuncContr", funcs, tiNumeric, 0, false) + ")";
  if (listar == "1") {
    // People still employed have no dismissal date and must be kept explicitly, as a comparison
    // with NULL would drop them. Without a date, the dismissed are listed regardless of when they
    // left.
    if (data > 0) w += " and (FC.DATADEM >= " + DataParaSQL(data) + " or FC.DATADEM IS NULL )";
  } else {
    w += " and  FC.DATADEM IS NULL ";
  }
  return w;
}

std::string TnMoxDPeSocialQualifBase::PegarParamTerceiro() const {
  std::string terc = ParamExiste("pCodigoTerc") ? Trim(Param("pCodigoTerc")) : "";
  if (Importacao()) terc.clear();
  std::string w = " where 0 = 0 ";
  if (!terc.empty()) w += " and (" + FilterInterval("TERC.CodigoTerc", terc, tiNumeric, 0, false) + ")";
  return w;
}

// The join yields a row per contract, and distinct reduces a person with two selected contracts to
// one. Column order is shared with PegarSqlTerceiro for the UNION and with the field indexes in
// PreparaCursor.
std::string TnMoxDPeSocialQualifBase::PegarSqlFuncPessoa() {
  return std::string("select distinct FP.CPFFUNC as CPF, FP.PISFUNC as PIS, FP.NOMEFUNC as NOME, FP.DATANASC as "
                     "DATANASC, FC.CODIGOFUNCPESSOA as CODIGOPESSOA, '") +
         kContratoFuncionario +
         "' as TIPOCONTRATO from FUNCCONTRATO FC join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA %s";
}

std::string TnMoxDPeSocialQualifBase::PegarSqlTerceiro() {
  return std::string("select distinct TERC.CPFTERC as CPF, TERC.PISTERC as PIS, TERC.NOMETERC as NOME, "
                     "TERC.DATANASC as DATANASC, TERC.CODIGOTERC as CODIGOPESSOA, '") +
         kContratoTerceiro + "' as TIPOCONTRATO from TERCEIRO TERC %s";
}

void TnMoxDPeSocialQualifBase::PreparaCursor() {
  FPessoas.clear();
  DescartarQualificacoes();
  // An import reads every person of both cadastres.
  const std::string cad = Importacao() ? "1;2" : ParamExiste("pCadastros") ? Param("pCadastros") : "1";
  bool func = false, terc = false;
  std::size_t i = 0;
  // Accepts semicolons and commas: "1;2" gives "1", then "2", and ends when i reaches 4. An empty
  // text sets neither flag, which leaves FPessoas empty.
  while (i <= cad.size()) {
    const std::size_t f = std::min(cad.find_first_of(";,", i), cad.size());
    const std::string t = Trim(cad.substr(i, f - i));
    if (t == "1") func = true;
    if (t == "2") terc = true;
    i = f + 1;
  }
  auto formatar = [](std::string sql, const std::string& where) {
    const auto p = sql.find("%s");
    return sql.replace(p, 2, where);
  };
  std::string sql;
  if (func) sql = formatar(PegarSqlFuncPessoa(), PegarParamFuncPessoa());
  if (terc) {
    if (!sql.empty()) sql += " UNION ";
    sql += formatar(PegarSqlTerceiro(), PegarParamTerceiro());
  }
  if (sql.empty()) return;
  // Ordering by position works for a single select and for the UNION alike: CPF first, then PIS.
  auto ds = ExecutarSQL(sql + " ORDER BY 1, 2");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnPessoaQualifCur p;
    p.CpfNulo = ds->Fields(0)->IsNull();
    p.PisNulo = ds->Fields(1)->IsNull();
    p.NomeNulo = ds->Fields(2)->IsNull();
    p.Cpf = ds->Fields(0)->AsString();
    p.Pis = ds->Fields(1)->AsString();
    p.Nome = ds->Fields(2)->AsString();
    p.DataNasc = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsDateTime();
    p.CodigoPessoa = static_cast<int>(ds->Fields(4)->AsInteger());
    // EhFuncionario compares the whole text, so blanks padded by the database to even out the two
    // literals would make an employee look like a third party.
    p.TipoContrato = Trim(ds->Fields(5)->AsString());
    FPessoas.push_back(std::move(p));
  }
}

// The zero numbers are compared in their masked form, as Cpf and Pis hold the stored text. A birth
// date of 0 stands for none.
bool TnMoxDPeSocialQualifBase::PodeQualificar(const TnPessoaQualifCur& p) const {
  return !p.CpfNulo && p.Cpf != "000.000.000-00" && !p.PisNulo && p.Pis != "0.000.000.000-0" && !p.NomeNulo &&
         p.DataNasc != 0;
}

std::string TnMoxDPeSocialQualifBase::ProcessarValor(const TnPessoaQualifCur& p, int coluna) const {
  switch (coluna) {
    case 0: return p.Cpf;
    case 1: return p.Pis;
    case 2: return UpperCase(LimparAcentuacao(p.Nome));
    case 3: {
      if (p.DataNasc == 0) return {};
      int a = 0, m = 0, d = 0;
      DecodeDate(p.DataNasc, a, m, d);
      char b[16];
      std::snprintf(b, sizeof b, "%02d/%02d/%04d", d, m, a);
      return b;
    }
    case 4: return std::to_string(p.CodigoPessoa);
    default: return p.TipoContrato;
  }
}

// The day is taken from the argument, then from the return file, then from the clock. The time is
// cut off, 45000.75 becoming 45000, so that the delete's DATA = :pData meets rows written earlier
// that day.
TDateTime TnMoxDPeSocialQualifBase::DataGravacao(TDateTime data) const {
  if (data == 0) data = FDataArquivo;
  if (data == 0) data = Now();
  return std::floor(data);
}

void TnMoxDPeSocialQualifBase::AdicionarQualificacao(const TnPessoaQualifCur& p, const TnCodigosQualif& codigos,
                                                     const std::string& obs, int status, TDateTime data) {
  const TDateTime dia = DataGravacao(data);
  // The order must follow the insert statements: person, day, the 17 codes, note and status, 21
  // values in total.
  std::vector<Variant> ins{Variant(p.CodigoPessoa), Variant::FromDate(dia)};
  for (int c : codigos) ins.emplace_back(c);
  ins.emplace_back(obs);
  ins.emplace_back(status);
  std::vector<Variant> del{Variant(p.CodigoPessoa), Variant::FromDate(dia)};
  if (p.EhFuncionario()) {
    FDelFunc.push_back(std::move(del));
    FInsFunc.push_back(std::move(ins));
  } else {
    FDelTerc.push_back(std::move(del));
    FInsTerc.push_back(std::move(ins));
  }
}

// Deletes go first; run after the inserts, they would remove the new rows, which carry the same
// person and day. If a statement throws, the queues stay filled and the caller has to discard
// them.
void TnMoxDPeSocialQualifBase::GravarQualificacoes() {
  if (!FDelFunc.empty()) ExecutarSQLLote(kDelFunc, FDelFunc);
  if (!FDelTerc.empty()) ExecutarSQLLote(kDelTerc, FDelTerc);
  if (!FInsFunc.empty()) ExecutarSQLLote("eSocialQualifFuncIns", FInsFunc);
  if (!FInsTerc.empty()) ExecutarSQLLote("eSocialQualifTercIns", FInsTerc);
  DescartarQualificacoes();
}

void TnMoxDPeSocialQualifBase::DescartarQualificacoes() {
  FDelFunc.clear();
  FDelTerc.clear();
  FInsFunc.clear();
  FInsTerc.clear();
}

}  // namespace staffdesk
