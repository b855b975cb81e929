// Employees, contracts, dependants, unions and processes: the next contract
// code, a person by CPF, a dependant's income-tax start, the health-plan
// sending form, a daily workload, union and normative look-ups, the
// union-contribution discount and the process checks.
#include <algorithm>

#include "platform/brand/HorasMinutos.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ErrosAritmeticos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The greatest (or the smallest above 1) contract code of the company's
// contracts of a group (2: types '04' and '08'; 1: every other) in a table.
int CodigoContratoGrupo(const char* tabela, int empresa, int grupo, bool menor) {
  // MIN skips code 1, so a contract with that code cannot pass for the start of the group's number
  // range. MAX has no such limit.
  const std::string sql = std::string("SELECT ") + (menor ? "MIN" : "MAX") +
                          "(F.CODIGOFUNCCONTR) CODIGOFUNCCONTR FROM " + tabela +
                          " F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = " +
                          VInt(empresa) +
                          " AND (CASE T.TIPOCONTR WHEN '04' THEN 2 WHEN '08' THEN 2 ELSE 1 END) = " + VInt(grupo) +
                          (menor ? " AND F.CODIGOFUNCCONTR > 1" : "") + " ORDER BY 1 DESC";
  auto ds = pl::ExecutarSQL(sql);
  // An aggregate returns a row even when nothing matches, with NULL in it; the default turns that
  // into 0, which callers read as no contract in the group.
  return ds->IsEmpty() ? 0 : pl::VarToIntDef(ds->Fields(0)->AsVariant(), 0);
}

// Several person rows may share a CPF, and MAX picks the newest code among them. The text is
// compared as given, so it must be written the way the column stores it. With an unknown CPF the
// subquery yields nothing and no person matches.
std::string CondicaoPessoaPorCPF(const std::string& cpf) {
  return "CODIGOFUNCPESSOA = (SELECT MAX(CODIGOFUNCPESSOA) CODIGOFUNCPESSOA  FROM FUNCPESSOA  WHERE CPFFUNC = " +
         V(cpf) + "  GROUP BY CPFFUNC)";
}

// Keeps the ASCII digits and drops dots, dashes and spaces, so "123.456-7" becomes "1234567".
std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// A missing or unreadable setting counts as false, so minutes are then plain sixtieths of an hour.
bool HoraCentesimal() { return pl::StrToBoolDef(pl::Trim(pl::PegarValorExternalVar("gHoraCent")), false); }

}  // namespace

// Suggests the next contract code for a group. The two groups may use separate number ranges or
// share one, and the code works out which from the codes already in use.
Variant TnMoxFieldExpressions::PEGARMAXFUNCCONTR(const pl::TListaParametros& p) {
  if (Arg(p, 1).empty()) return Variant(std::string());
  const int empresa = ExternaInt("gCodigoEmpresa");
  // Any argument other than 2 is treated as group 1, and the other group is its opposite.
  const int grupo = ArgInt(p, 1) == 2 ? 2 : 1, outro = grupo == 2 ? 1 : 2;
  // Preliminary contracts count as well, so a code already held in FUNCCONTRATOPRE is not
  // suggested again.
  int maior = std::max(CodigoContratoGrupo("FUNCCONTRATOPRE", empresa, grupo, false),
                       CodigoContratoGrupo("FUNCCONTRATO", empresa, grupo, false));
  // The other group's lowest code is needed only when numbering group 1; for group 2 it stays 0,
  // which below means that no separate range is assumed.
  const int primeiroOutro = grupo == 1 ? CodigoContratoGrupo("FUNCCONTRATO", empresa, outro, true) : 0;
  const int maiorOutro = std::max(CodigoContratoGrupo("FUNCCONTRATO", empresa, outro, false),
                                  CodigoContratoGrupo("FUNCCONTRATOPRE", empresa, outro, false));
  // The other group's maximum is taken over when its range begins no later than the next free
  // code. With 120 as the group's highest and the other group running from 121 to 130, the
  // suggestion is 131. If the other group starts at 900000, the ranges are separate and the
  // suggestion is 121.
  if (maiorOutro > maior && (primeiroOutro == 0 || primeiroOutro <= maior + 1)) maior = maiorOutro;
  return Variant(maior + 1);
}

Variant TnMoxFieldExpressions::PEGARNOMEPELOCPF(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  const Variant v = ValorCampo("FUNCPESSOA", "NOMEFUNC", CondicaoPessoaPorCPF(pl::Trim(Arg(p, 1))));
  // An unknown CPF and an empty name both give empty text.
  return Variant(v.IsClear() ? std::string() : pl::VarToStr(v));
}

Variant TnMoxFieldExpressions::PEGARDTNASCPELOCPF(const pl::TListaParametros& p) {
  // The digits serve as a test that a CPF was typed at all; the search itself uses the trimmed
  // text with its punctuation.
  if (!ParamsTemValor(p) || Digitos(Arg(p, 1)).empty()) return Variant(std::string());
  const Variant v = ValorCampo("FUNCPESSOA", "DATANASC", CondicaoPessoaPorCPF(pl::Trim(Arg(p, 1))));
  // A zero date counts as no birth date, which keeps the form from showing the calendar's base
  // date.
  if (v.IsClear() || v.AsDateTime() == 0) return Variant(std::string());
  return Variant::FromDate(v.AsDateTime());
}

Variant TnMoxFieldExpressions::PegarDataInicioIRDependente(const pl::TListaParametros& p) {
  const std::string cpf = pl::Trim(Arg(p, 3));
  // Eleven digits do not fit in 32 bits, hence the 64-bit conversion. A CPF made up of zeros, such
  // as "000.000.000-00", counts as not filled in.
  if (!ParamsTemValor(p) || pl::StrToInt64Def(Digitos(cpf), 0) == 0) return Variant(std::string());
  // When this third party already has a dependant with the CPF, no start date is suggested;
  // otherwise the second argument is returned without its time.
  if (TemRegistro("TERCEIRODEPENDENTE", "CODIGOTERC", "CODIGOTERC = " + VInt(ArgInt(p, 1)) + " AND CPFDEP = " + V(cpf)))
    return Variant(std::string());
  return Variant::FromDate(pl::DateOf(ArgData(p, 2)));
}

Variant TnMoxFieldExpressions::BUSCARFORMAENVIOPLANOSAUDE(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  auto ds = pl::ExecutarSQL(
      " SELECT DATADEM    FROM FUNCCONTRATO   WHERE CODIGOEMPRESA = :CODIGOEMPRESA     AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR     AND DATADEM IS NOT NULL ",
      pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2)}));
  const pl::TDateTime data = ArgData(p, 3);
  // Without a dismissal the date is compared with itself, so the result is 1.
  const pl::TDateTime demissao = ds->IsEmpty() ? data : ds->Fields(0)->AsDateTime();
  // The dismissal day itself still gives 1; the day after gives 2.
  return Variant(data > demissao ? 2 : 1);
}

// Divides a workload by a divisor in whole minutes and writes the result back as hours and
// minutes. For example, 220:00 is 13200 minutes; divided by 30 it gives 440, which is 7 hours and
// 20 minutes.
Variant TnMoxFieldExpressions::CARGAHORARIA(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p) || pl::Trim(Arg(p, 1)) == "0") return Variant(0);
  const bool centesimal = HoraCentesimal();
  std::string horas = Arg(p, 1);
  // Under EhHttpExe the argument is already in hours text. Otherwise it is a count of minutes and
  // is first put into that form, so one parser serves both cases.
  if (!pl::EhHttpExe()) horas = pl::ConverteMinutoEmHoraStr(ArgIntEstrito(p, 1), "%hhh:%mm", centesimal);
  const std::size_t dois = horas.find(':');
  const int h = pl::StrToIntDef(pl::Trim(horas.substr(0, dois)), 0);
  // Text without a colon is read as whole hours.
  int m = dois == std::string::npos ? 0 : pl::StrToIntDef(pl::Trim(horas.substr(dois + 1)), 0);
  // In centesimal mode the part after the colon is hundredths of an hour and must become minutes
  // before the sum: 50 becomes 30. Fractions are dropped, so 33 becomes 19.
  if (centesimal) m = m * 60 / 100;
  const long long porDivisor = pl::DivInteira(static_cast<long long>(h) * 60 + m, ArgIntEstrito(p, 2));
  return Variant(pl::ConverteMinutoEmHoraStr(porDivisor, "%hhh:%mm", centesimal));
}

Variant TnMoxFieldExpressions::BUSCARSEQCRUZADA(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  // The next ORDEM is counted within one company, compensation and competence, so the numbering of
  // each such set is independent.
  return Variant(static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigoSomente(
      "INSSCOMPDET", "ORDEM",
      "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOINSSCOMP = " + VInt(ArgInt(p, 2)) +
          " AND COMPETCOMP = " + VData(ArgData(p, 3)))));
}

Variant TnMoxFieldExpressions::BUSCARSINDICATO(const pl::TListaParametros& p) {
  // Missing parameters give empty text, while an agreement that is not found gives 0.
  if (!ParamsTemValor(p)) return Variant(std::string());
  return Variant(pl::VarToIntDef(
      ValorCampo("SINDDISSIDIO", "CODIGOSINDICATO", "CODIGOSINDDISSIDIO = " + VInt(ArgInt(p, 1))), 0));
}

Variant TnMoxFieldExpressions::OCULTARCAMPOSNORMATIVO(const pl::TListaParametros& p) {
  const std::string coluna = pl::Trim(Arg(p, 4));
  if (coluna.empty() || ArgInt(p, 1) <= 0) return Variant(true);
  // The column name comes from the caller and becomes part of the SQL text, so this check must
  // stay ahead of the query.
  ValidarNomeColuna(coluna, "OCULTARCAMPOSNORMATIVO");
  const Variant v = ValorCampo("SINDNORMATIVO", coluna,
                               " CODIGOSIND = " + VInt(ArgInt(p, 1)) + " AND DATAINICIAL = " + VData(ArgData(p, 2)) +
                                   " AND CODIGOSINDDISSIDIO = " + VInt(ArgInt(p, 3)));
  // True when the chosen column holds a number above 0; a missing row counts as 0 and gives false,
  // unlike the missing key above, which gives true.
  return Variant(pl::VarToIntDef(v, 0) > 0);
}

Variant TnMoxFieldExpressions::CONSIDERAFAIXASALARIAL(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  const int anuidade = ArgIntEstrito(p, 1);
  const pl::TDateTime data = ArgDataEstrita(p, 2);
  // The date must equal the start date of a history row. A date inside a period but after its
  // start finds nothing and gives false.
  const Variant v = ValorCampo("ANUIDADE A  JOIN ANUIDADEHIST AH  ON A.CODIGOANUIDADE = AH.CODIGOANUIDADE ",
                               "A.CONSIDERAFAIXASALARIAL",
                               "A.CODIGOANUIDADE = " + VInt(anuidade) + " AND AH.DATAINICIAL    = " + VData(data));
  return Variant(pl::VarToIntDef(v, 0) == 1);
}

Variant TnMoxFieldExpressions::HABILITARDESCONTCONTRSINDICAL(const pl::TListaParametros& p) {
  // Both limits matter: day 15 with a second argument of 21 is true, while day 16 or a value of 20
  // is false.
  return Variant(pl::DayOf(ArgData(p, 1)) <= 15 && ArgInt(p, 2) > 20);
}

Variant TnMoxFieldExpressions::POSSUINRPROCESSO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  // The process number is matched as text within the company, exactly as it was passed.
  return Variant(TemRegistro("PROCESSOJUDADM", "CODIGOPROCESSOJUDADM",
                             "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND NUMEROPROCESSO = " + V(Arg(p, 2))));
}

Variant TnMoxFieldExpressions::VALIDADEPOSITOMONT(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  // The deposit flag is kept per suspension code while the process number is on the process row,
  // so the two are joined by company and process code to search by number.
  const Variant v = ValorCampo(
      "PROCESSOJUDADMINDICSUSP PRS JOIN PROCESSOJUDADM PR ON PR.CODIGOEMPRESA = PRS.CODIGOEMPRESA AND "
      "PR.CODIGOPROCESSOJUDADM = PRS.CODIGOPROCESSOJUDADM",
      "PRS.DEPOSITOMONT",
      "PRS.CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND PR.NUMEROPROCESSO = " + V(Arg(p, 2)) +
          " AND PRS.CODIGOINDICSUSP = " + VInt(ArgInt(p, 3)));
  // The flag is compared as trimmed text, so it works whether the column comes back as a number or
  // as padded text.
  return Variant(!v.IsClear() && pl::Trim(pl::VarToStr(v)) == "1");
}

}  // namespace staffdesk
