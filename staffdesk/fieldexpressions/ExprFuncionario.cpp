// Facts about one employee contract, the person behind it and the contract's
// place of work.
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialExclusao.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The CPF of a contract's person, digits only ("" when none).
std::string CpfDoContrato(const std::string& contrato, const std::string& empresa) {
  // The contract holds only the person's code, so the CPF takes two lookups: contract and company
  // give CODIGOFUNCPESSOA, which then gives CPFFUNC.
  const Variant pessoa =
      ValorCampo("FUNCCONTRATO", "CODIGOFUNCPESSOA",
                 " CODIGOFUNCCONTR = " + V(contrato) + " AND CODIGOEMPRESA =" + V(empresa));
  // No contract: the empty text (an empty code would be compared with a number).
  if (pessoa.IsClear()) return {};
  const Variant cpf = ValorCampo("FUNCPESSOA", "CPFFUNC", " CODIGOFUNCPESSOA = " + V(pl::VarToStr(pessoa)));
  return pl::LimparStrToInteger(pl::VarToStr(cpf));
}

}  // namespace

namespace fe {

// The admission date of a contract (FUNCCONTRATO.DATAADM).
pl::TDateTime PegarDataAdmFunc(int empresa, int contrato) {
  // A missing contract or a null admission date gives date 0. DESCONTAANOADMISSAO turns away a
  // zero date of its own first, so a missing admission does not match an ordinary date there.
  return pl::VarToDateTimeDef(
      ValorCampo("FUNCCONTRATO", "DATAADM",
                 "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOFUNCCONTR = " + VInt(contrato)),
      0);
}

}  // namespace fe

namespace {

// The sex of a contract's person, read through the contract.
Variant SexoDoContrato(int empresa, int contrato) {
  // One join replaces the two lookups by contract and person. Both codes arrive as integers, so
  // they can be joined to the text directly.
  return ValorCampo("FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA",
                    "FP.SEXO",
                    " FC.CODIGOEMPRESA = " + std::to_string(empresa) +
                        " and FC.CODIGOFUNCCONTR = " + std::to_string(contrato));
}

}  // namespace

// Reads the FuncSalario03 row for company, contract and date, and returns the field that parameter
// 4 selects. During an import, or when no salary is found, the answer is an empty text.
Variant TnMoxFieldExpressions::BUSCARDADOSSALFUNC(const pl::TListaParametros& p) {
  if (p.empty() || ImportacaoEmCurso()) return Variant(std::string());
  auto ds = pl::ExecutarSQL("FuncSalario03",
                            pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2), Variant::FromDate(ArgData(p, 3))}));
  if (ds->IsEmpty()) return Variant(std::string());
  // Selectors 1 and 2 give integers and 3 to 5 give floating-point amounts. Another selector gives
  // an empty text, so callers must be ready for three result types.
  switch (ArgInt(p, 4)) {
    case 1:
      return Variant(ds->FieldByName("CODIGOMOTIVO")->AsInteger());
    case 2:
      return Variant(ds->FieldByName("TIPOSALARIO")->AsInteger());
    case 3:
      return Variant(ds->FieldByName("VALORSAL")->AsFloat());
    case 4:
      return Variant(ds->FieldByName("COMPLSAL")->AsFloat());
    case 5:
      return Variant(ds->FieldByName("ANTECSAL")->AsFloat());
    default:
      return Variant(std::string());
  }
}

Variant TnMoxFieldExpressions::CONTROLECRECHE(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  // Unfilled company or contract codes read as 0 and give false before a query is run.
  if (empresa == 0 || contrato == 0) return Variant(false);
  auto ds = pl::ExecutarSQL("Sindicato09", pl::VarArrayOf({empresa, contrato}));
  if (ds->IsEmpty()) return Variant(false);
  const int tipo = pl::VarToIntDef(ds->FieldByName("TIPOAUXILIOCRECHE")->AsVariant(), 0);
  const int sexo = pl::VarToIntDef(SexoDoContrato(empresa, contrato), 0);
  // Type 3 applies whatever the person's sex, while type 2 also needs sex code 2: type 2 with sex
  // 1 gives false. Null values read as 0 and match neither case.
  return Variant((tipo == 2 && sexo == 2) || tipo == 3);
}

namespace {

// The integer the yes/no dictionary stores for yes ("Sim=1;Não=2").
constexpr int kSim = 1;

// Null and the empty text both count as empty. CONTROLAVALORFUNLOCAL passes this result as the
// boolean of OuLogico, so an empty value becomes true there.
bool EhTextoVazio(const Variant& v) { return v.IsClear() || (v.IsString() && v.AsString().empty()); }

// The variant OR of a value and a boolean, as a boolean: the truth of the
// value (non-zero; a text is read as a number) or the boolean.
bool OuLogico(const Variant& v, bool b) {
  // This test must stay first: for an empty text the caller passes true, so the text does not
  // reach the number conversion below.
  if (b) return true;
  if (v.IsClear()) return false;
  if (v.Type() == pl::VarType::Boolean) return v.AsBoolean();
  if (v.IsString()) return pl::StrToInt(pl::Trim(v.AsString())) != 0;
  return v.AsFloat() != 0;
}

// Values for a contract that has no place-of-work row yet. In boolean mode the admission fields
// answer true directly; a field without a rule gives an empty text, which the caller then also
// turns into true.
Variant ValorPrimeiroRegistro(const std::string& campo, bool booleano) {
  if (campo == "INDICATADM" || campo == "TIPOADM") return booleano ? Variant(true) : Variant(1);
  if (campo == "TIPOADMRAIS" || campo == "TIPOADMCAGED")
    return booleano ? Variant(true) : Variant(std::string());
  if (campo == "DATAHORACADAST") return Variant::FromDate(pl::Now());
  if (campo == "TIPOTRANSF") return Variant(1);
  return Variant(std::string());
}

// Values proposed when the contract's current row belongs to another establishment, which makes
// the new row a transfer. The field name must come in upper case, since the comparisons are exact.
// A field without a rule gives an empty text.
Variant ValorTransferencia(const std::string& campo) {
  if (campo == "DATAHORACADAST") return Variant::FromDate(pl::Now());
  if (campo == "TIPOADMRAIS") return Variant(4);
  if (campo == "TIPOADMCAGED") return Variant(70);
  if (campo == "TIPOAFASTRAIS") return Variant("31");
  if (campo == "TIPOAFASTCAGED") return Variant("80");
  if (campo == "TIPOAFASTSEFIP") return Variant("N1");
  if (campo == "TIPOTRANSF" || campo == "INDICATADM" || campo == "TIPOADM") return Variant(1);
  return Variant(std::string());
}

}  // namespace

// Gives the value a place-of-work field should show. The FuncLocal05 row for the contract and date
// is compared with the establishment in parameter 4, and parameter 6 asks for a yes/no answer
// instead of the value.
Variant TnMoxFieldExpressions::CONTROLAVALORFUNLOCAL(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  try {
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2), estab = ArgInt(p, 4);
    // The field arrives quoted and with its form prefix: a quoted FIELD_TIPOADM becomes TIPOADM,
    // whatever the case of the prefix.
    const std::string campo =
        pl::StringReplace(SemAspas(Arg(p, 5)), "FIELD_", "", pl::rfReplaceAll | pl::rfIgnoreCase);
    const std::string campoMaiusculo = pl::UpperCase(campo);
    const bool booleano = ArgInt(p, 6) == kSim;
    auto ds =
        pl::ExecutarSQL("FuncLocal05", pl::VarArrayOf({empresa, contrato, Variant::FromDate(ArgData(p, 3))}));
    // With a current row at establishment 3, parameter 4 as 3 returns the stored field, 0 returns
    // an empty text, and 5 counts as a transfer, so TIPOADMCAGED gives 70. The test for 0 must
    // come before the transfer branch, or an unfilled establishment would be treated as a move.
    Variant r;
    if (ds->IsEmpty())
      r = ValorPrimeiroRegistro(campoMaiusculo, booleano);
    else if (ds->FieldByName("CODIGOESTAB")->AsInteger() == estab)
      r = campo == "TIPOTRANSF" ? Variant(2) : ds->FieldByName(campo)->AsVariant();
    else if (estab == 0)
      r = Variant(std::string());
    else
      r = ValorTransferencia(campoMaiusculo);
    // In yes/no mode a stored 0 gives false, 70 gives true, and an empty or null value gives true.
    if (booleano) r = Variant(OuLogico(r, EhTextoVazio(r)));
    return r.IsNull() ? Variant(std::string()) : r;
  } catch (...) {
    // Any failure above, a bad date or an unknown field included, is reported as an invalid
    // parameter. The call must not return, because the function has no value to give after it.
    ParametroInvalido("CONTROLAVALORFUNLOCAL");
  }
}

Variant TnMoxFieldExpressions::BUSCACPF(const pl::TListaParametros& p) {
  // Parameter 2 is compared as text, and only "1" leads to a lookup. Parameter 1 is the contract
  // and parameter 3 the company.
  if (Arg(p, 2) != "1") return Variant(std::string());
  return Variant(CpfDoContrato(Arg(p, 1), Arg(p, 3)));
}

// Kind "03" gives the person's CPF and kind "04" the contract's bank details as one text; other
// kinds give an empty text.
Variant TnMoxFieldExpressions::BUSCACPFPIX(const pl::TListaParametros& p) {
  const std::string tipo = Arg(p, 2);
  if (tipo == "03") return Variant(CpfDoContrato(Arg(p, 1), Arg(p, 3)));
  if (tipo != "04") return Variant(std::string());
  // Each CONCAT joins two parts, so four parts need three calls. There are no separators: bank 1,
  // agency 1234, account 56789 and digit 0 give "11234567890".
  return Variant(pl::VarToStr(
      ValorCampo("FUNCCONTRATO",
                 "{CONCAT( {CONCAT(CAST(CODIGOBANCO AS VARCHAR(5)), CAST(NUMEROAGENCIA AS VARCHAR(5)))} , "
                 "{CONCAT(CAST(NUMEROCONTA AS VARCHAR(10)), DIGITOCONTA )} )} DadosBancarios",
                 " CODIGOFUNCCONTR = " + V(Arg(p, 1)) + " AND CODIGOEMPRESA =" + V(Arg(p, 3)))));
}

Variant TnMoxFieldExpressions::BUSCASIGLAESTADO(const pl::TListaParametros& p) {
  if (Arg(p, 2) != "1") return Variant(std::string());
  const Variant pessoa = ValorCampo("FUNCCONTRATO", "CODIGOFUNCPESSOA", " CODIGOFUNCCONTR = " + V(Arg(p, 1)));
  // Without a person code the second condition would have nothing to compare with, so the function
  // stops here with an empty text.
  if (pessoa.IsClear()) return Variant(std::string());
  return Variant(pl::VarToStr(
      ValorCampo("FUNCPESSOA", "SIGLAESTADO", " CODIGOFUNCPESSOA = " + V(pl::VarToStr(pessoa)))));
}

Variant TnMoxFieldExpressions::PEGARESTADOBRASILFUNCPESSOA(const pl::TListaParametros& p) {
  if (!ArgEhInteiro(p, 1)) return Variant(false);
  const Variant v = ValorCampo(
      "ESTADO", "ESTADOBRASIL",
      " SIGLAESTADO IN (  SELECT SIGLAESTADO  FROM FUNCPESSOA  WHERE CODIGOFUNCPESSOA=" + VInt(ArgInt(p, 1)) +
          ")");
  // True only when the state's ESTADOBRASIL is 0. A person without a matching state reads as 1 and
  // so gives false, as does a parameter that is not an integer.
  return Variant(pl::VarToIntDef(v, 1) == 0);
}

Variant TnMoxFieldExpressions::PEGARESTADOESOCIALFUNCPESSOA(const pl::TListaParametros& p) {
  if (!ArgEhInteiro(p, 1)) return Variant(105);
  const Variant v =
      ValorCampo("PAIS", "CODIGOPAISESOCIAL",
                 "CODIGOPAIS IN (             SELECT CODIGOPAIS         FROM ESTADO               "
                 "WHERE SIGLAESTADO IN (        SELECT SIGLAESTADO        FROM FUNCPESSOA           "
                 "WHERE CODIGOFUNCPESSOA=" +
                     VInt(ArgInt(p, 1)) + "  ) )   ");
  const int pais = pl::VarToIntDef(v, 105);
  // A country with code 0 is treated like a missing one. Together with the checks above, a
  // non-integer parameter, no country found and a zero code all give 105.
  return Variant(pais == 0 ? 105 : pais);
}

Variant TnMoxFieldExpressions::ObterMatriculaAtual(const pl::TListaParametros& p) {
  // The contract's number, or its pre-admission's when the contract has none.
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  return Variant(pl::PegarMatriculaeSocial(empresa, contrato, pl::PegarCPF(empresa, contrato)));
}

Variant TnMoxFieldExpressions::EHPROFESSOR(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  // Decided by the contract's FORMACALCULO alone: 2 or 3 gives true, and a contract that does not
  // exist gives false.
  return Variant(TemRegistro("FUNCCONTRATO", "CODIGOEMPRESA",
                             "CODIGOEMPRESA   = " + VInt(ArgInt(p, 1)) +
                                 " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)) + " AND FORMACALCULO   IN(" +
                                 VInt(2) + " , " + VInt(3) + ")"));
}

// Answers yes unless the date in parameter 3 is the admission day itself and that day falls early
// enough in the year. Parameter 4 as 1 asks for the texts "1" and "0" instead of booleans.
Variant TnMoxFieldExpressions::DESCONTAANOADMISSAO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  const pl::TDateTime data = ArgData(p, 3);
  // Missing data gives the boolean true, even when texts were asked for, because parameter 4 has
  // not been read yet.
  if (empresa == 0 || contrato == 0 || data == 0) return Variant(true);
  return ComTratamentoEMotivo("DESCONTAANOADMISSAO", [&] {
    const bool textos = ArgInt(p, 4) == 1;
    // The time of day is dropped so that the limits below compare whole days; otherwise an
    // admission during 31 March would fall after the limit.
    const pl::TDateTime admissao = pl::DateOf(PegarDataAdmFunc(empresa, contrato));
    Variant r = textos ? Variant("1") : Variant(true);
    if (pl::SameDate(data, admissao)) {
      const int ano = pl::YearOf(admissao);
      // Admission on 1 March gives "0" or false. On 15 March the text form gives "0" but the
      // boolean form stays true, and on 10 April the answers are "1" and true.
      if (pl::EncodeDate(ano, 3, 1) >= admissao)
        r = textos ? Variant("0") : Variant(false);
      else if (admissao >= pl::EncodeDate(ano, 3, 2) && admissao <= pl::EncodeDate(ano, 3, 31) && textos)
        r = Variant("0");
    }
    return r;
  });
}

Variant TnMoxFieldExpressions::DESCONTACONTRSINDICAL(const pl::TListaParametros& p) {
  // After the 15th the answer is false and parameter 2 is not read. On the 15th, 21 gives true and
  // 20 gives false.
  if (pl::DayOf(ArgData(p, 1)) > 15) return Variant(false);
  return Variant(ArgIntEstrito(p, 2) > 20);
}

}  // namespace staffdesk
