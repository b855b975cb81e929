// Facts of one employment contract and of the records attached to it:
// admission date, contract type, contractual salary, work place, the next
// medical exam, the safety responsible, convocations, income-tax dependants,
// suspended income and voucher types.
#include <cmath>
#include <string>

#include "platform/brand/EscalaDescricao.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/DependenteControle.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Contracts are looked up by company and contract code together; leaving out the company could
// match another company's contract with the same code.
std::string ChaveContrato(int empresa, int contrato) {
  return "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOFUNCCONTR = " + VInt(contrato);
}

// The contractual salary of a contract at a date: the value of its latest salary row on or before the date (0
// when none).
double PegarSalarioContratualFuncionario(int empresa, int contrato, pl::TDateTime data) {
  // Only the first row is read, so the descending order picks the salary. Rows starting on the
  // same day are decided by the higher SEQ: with 2100 as SEQ 1 and 2200 as SEQ 2, both from 1
  // March, a query for 15 March gives 2200.
  auto ds = pl::ExecutarSQL(
      "SELECT S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :F"
      " AND S.DATAINICIAL <= :D ORDER BY S.DATAINICIAL DESC, S.SEQ DESC",
      pl::VarArrayOf({empresa, contrato, Variant::FromDate(data)}));
  return ds->IsEmpty() ? 0.0 : ds->Fields(0)->AsFloat();
}

// Whole years between two dates (days / 365.25, truncated).
int IdadeEmAnos(pl::TDateTime nascimento, pl::TDateTime referencia) {
  // The average year makes the result approximate around a birthday: 6574 days give 17.99 and so
  // 17, while 6575 days give 18. SUGEREDATAEXAMEMED compares this age with its limits.
  return static_cast<int>(std::trunc((pl::DateOf(referencia) - pl::DateOf(nascimento)) / 365.25));
}

}  // namespace

Variant TnMoxFieldExpressions::PEGADATAADMISSAO(const pl::TListaParametros& p) {
  return ComTratamento("PEGADATAADMISSAO", [&] {
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    // Both codes are needed to identify the contract, so a zero in either one gives empty text and
    // no lookup.
    if (empresa == 0 || contrato == 0) return Variant(std::string());
    const pl::TDateTime adm = PegarDataAdmFunc(empresa, contrato);
    // The month form needs exactly three arguments with the third equal to 1. An admission on 10
    // May 2023 then gives the text "05" instead of a date.
    if (p.size() == 3 && ArgInt(p, 3) == 1) return Variant(pl::FormatDateTime("mm", adm));
    return Variant::FromDate(adm);
  });
}

Variant TnMoxFieldExpressions::PEGARTIPOCONTRATOFUNC(const pl::TListaParametros& p) {
  // Only the contract code is tested for zero; the company code goes into the condition as it is.
  if (p.empty() || ArgInt(p, 2) == 0) return Variant(std::string());
  return ValorCampo("FUNCCONTRATO", "CODIGOTIPOCONTR",
                    " CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)));
}

Variant TnMoxFieldExpressions::PEGARSALARIOCONTRATUAL(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  pl::TDateTime data = 0;
  // The date arrives as text and is parsed here. Text that is not a date gives 0, the same answer
  // as a missing company or contract, or a contract with no salary yet at that date.
  if (empresa == 0 || contrato == 0 || !pl::TryStrToDateTime(pl::Trim(Arg(p, 3)), data)) return Variant(0);
  return Variant(PegarSalarioContratualFuncionario(empresa, contrato, data));
}

Variant TnMoxFieldExpressions::PEGARVALORTIPOJORNADA(const pl::TListaParametros& p) {
  const int escala = ArgInt(p, 1), tipo = ArgInt(p, 2);
  pl::TnListaEscalaDescricao lista;
  // The order matters: the schedule and type pair must be in the list before the descriptions are
  // loaded, and the same pair is then used to read its description back.
  lista.Adicionar(new pl::TnEscalaJornada(escala, tipo));
  lista.CarregarDescricoes();
  return Variant(lista.PegarDescricao(escala, tipo));
}

Variant TnMoxFieldExpressions::RETORNAHABILITADESABILITABOTAODELETEFUNCLOCAL(const pl::TListaParametros& p) {
  // A wrong number of arguments gives Null rather than false, so the caller can tell a bad call
  // from a disabled button.
  if (p.size() != 3) return Variant::Null();
  auto ds = pl::ExecutarSQL("FuncLocal05",
                            pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2), Variant::FromDate(ArgData(p, 3))}));
  // The button is enabled when the query finds a row for this company, contract and date.
  return Variant(!ds->IsEmpty());
}

Variant TnMoxFieldExpressions::SUGEREESTABACID(const pl::TListaParametros& p) {
  // Descending transfer date with a limit of one row selects the contract's latest work place. No
  // upper date is applied, so a transfer dated in the future also counts.
  auto ds = pl::ExecutarSQL(
      " SELECT {LIMIT(1)} CODIGOESTAB FROM FUNCLOCAL  WHERE CODIGOEMPRESA = :CODIGOEMPRESA  AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR  ORDER BY DATATRANSF DESC ",
      pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2)}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return Variant(std::string());
  return Variant(ds->Fields(0)->AsString());
}

// Suggests the next exam date by adding a renewal period in months to the exam on record. The
// period comes from the exam type and depends on the employee's age, and the early returns cover
// contracts for which no renewal can be worked out.
Variant TnMoxFieldExpressions::SUGEREDATAEXAMEMED(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2), exame = ArgInt(p, 3);
  if (exame == 0 || contrato == 0) return Variant::FromDate(pl::Now());
  auto ds = pl::ExecutarSQL("FuncExameMed02", pl::VarArrayOf({empresa, contrato}));
  // With no exam on record the suggestion is the admission date, falling back to date zero when
  // that cannot be read as a date.
  if (ds->IsEmpty())
    return Variant::FromDate(pl::VarToDateTimeDef(
        ValorCampo("FUNCCONTRATO", "DATAADM",
                   "CODIGOEMPRESA   = " + VInt(empresa) + " AND CODIGOFUNCCONTR = " + VInt(contrato)),
        0));
  // Only the first row of the query is used, so the order in which it returns the exams decides
  // which one is renewed.
  const pl::TDateTime dataExame = ds->FieldByName("DATAEXAME")->AsDateTime();
  int idade = 0;
  try {
    // The age is taken at the fourth argument when it holds a date, otherwise at the date of the
    // recorded exam.
    const pl::TDateTime dataRef = ArgData(p, 4) > 0 ? ArgData(p, 4) : dataExame;
    // The birth date belongs to the person and not to the contract, so the person code has to be
    // fetched first.
    const Variant pessoa = ValorCampo("FUNCCONTRATO", "CODIGOFUNCPESSOA", ChaveContrato(empresa, contrato));
    const Variant nasc = ValorCampo("FUNCPESSOA", "DATANASC", "CODIGOFUNCPESSOA = " + VInt(pl::VarToIntDef(pessoa, 0)));
    idade = nasc.IsClear() ? 0 : IdadeEmAnos(nasc.AsDateTime(), dataRef);
  } catch (...) {
    // A failed lookup does not stop the suggestion. Age 0 counts as under 18, so the exception
    // period is used, just as it is when the birth date is missing.
    idade = 0;
  }
  // Ages 18 and 45 themselves use the normal period; 17 and 46 use the exception one.
  const char* coluna = (idade < 18 || idade > 45) ? "MESESRENOVEXCECAO" : "MESESRENOV";
  const int meses = pl::VarToIntDef(ValorCampo("EXAMEMEDICO", coluna, "CODIGOEXAMEMED = " + VInt(exame)), 0);
  // With an exam on 10 March 2024 and a period of 12 months the result is 10 March 2025. A missing
  // period counts as 0 and returns the exam date itself.
  return Variant::FromDate(pl::IncMonth(dataExame, meses));
}

Variant TnMoxFieldExpressions::SUGERESSTRESPONSAVEL(const pl::TListaParametros& p) {
  const int tipo = ArgInt(p, 2);
  if (tipo == 0) return Variant(0);
  // Kind 1 reads the employee's contract code; any other nonzero kind reads the third-party code.
  const std::string coluna = tipo == 1 ? "CODIGOFUNCCONTR" : "CODIGOTERC";
  const std::string data = VData(ArgData(p, 1));
  // The stored kind is one less than the argument, so 1 looks for 0 and 2 looks for 1. The start
  // date must match exactly, and the highest responsible code of that kind on that date wins.
  auto ds = pl::ExecutarSQL("SELECT S." + coluna + " FROM SSTRESPONSAVEL S WHERE S.DATAINICIAL = " + data +
                            " AND S.CODIGORESPONSAVEL = (SELECT MAX(S2.CODIGORESPONSAVEL) FROM SSTRESPONSAVEL S2"
                            " WHERE S2.TIPORESPONSAVEL = " +
                            VInt(tipo - 1) + " AND S2.DATAINICIAL = " + data + ")");
  if (ds->IsEmpty()) return Variant(std::string());
  // Three outcomes need telling apart: 0 for kind zero or an empty column, empty text when no row
  // matches, and otherwise the code.
  return Variant(pl::VarToIntDef(ds->Fields(0)->AsVariant(), 0));
}

Variant TnMoxFieldExpressions::PEGADATAINICIALCONVOCACAO(const pl::TListaParametros& p) {
  if (ArgInt(p, 1) == 0) return Variant(std::string());
  // A second argument of 2 asks for the current time as text and skips the convocation lookup.
  if (ArgInt(p, 2) == 2) return Variant(pl::FormatDateTime("hh:nn", pl::Now()));
  const Variant v = ValorCampo("CONVOCACAOINTERMITENTE", "DATAINICIAL", " CODIGOCONVOCACAO = " + VInt(ArgInt(p, 1)));
  // Three calendar days are taken off, weekends included: a convocation starting on 10 May gives 7
  // May.
  return Variant::FromDate(v.AsDateTime() - 3);
}

Variant TnMoxFieldExpressions::PEGARDEPENDENTEIR(const pl::TListaParametros& p) {
  return ComTratamento("PEGARDEPENDENTEIR", [&] {
    if (!ParamsTemValor(p)) return Variant(0);
    // The exclusion period found from the first three arguments is an input of the dependant test
    // below, so it must be fetched first. That test is made as of the current moment.
    const int exclusao = TnMoxDependenteControle::BuscarPeriodoExclusao(ArgIntEstrito(p, 1), ArgIntEstrito(p, 2),
                                                                        ArgIntEstrito(p, 3));
    const bool eh = TnMoxDependenteControle::EhDependenteIR(ArgData(p, 4), ArgIntEstrito(p, 5), ArgIntEstrito(p, 6),
                                                            ArgIntEstrito(p, 7), exclusao, pl::Now());
    return Variant(eh ? 1 : 0);
  });
}

Variant TnMoxFieldExpressions::VERIFICAVLRRENDSUSP(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  // Company, contract and process number together select the suspended-income value.
  const Variant v = ValorCampo("IRRFFOLHAINFOPROCRETINFVLR", "VLRRENDSUSP",
                               "     CODIGOEMPRESA   = " + VInt(ArgInt(p, 1)) +
                                   " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)) + " AND NRPROCRET       = " +
                                   V(Arg(p, 3)));
  // The empty check comes before the conversion; a missing row, zero or a negative amount gives
  // false.
  return Variant(!v.IsClear() && v.AsFloat() > 0);
}

Variant TnMoxFieldExpressions::TIPOVALEPOSSUIIRRF(const pl::TListaParametros& p) {
  if (pl::Trim(Arg(p, 1)).empty()) return Variant(0);
  // A missing voucher type and an empty column both count as 0.
  return Variant(pl::VarToIntDef(ValorCampo("TIPOVALE", "POSSUIIRRF", "CODIGOTIPOVALE = " + VInt(ArgInt(p, 1))), 0));
}

Variant TnMoxFieldExpressions::VERIFICATIPOVALEECONSIGNADO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(0);
  // Returns the TPDESC value itself and not a yes or no, so callers must compare it with the code
  // they expect.
  return Variant(pl::VarToIntDef(ValorCampo("TIPOVALE", "TPDESC", "CODIGOTIPOVALE = " + VInt(ArgInt(p, 1))), 0));
}

}  // namespace staffdesk
