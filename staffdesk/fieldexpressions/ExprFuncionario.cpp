// Facts about one employee contract, the person behind it and the contract's
// place of work.
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The CPF of a contract's person, digits only ("" when none).
std::string CpfDoContrato(const std::string& contrato, const std::string& empresa) {
  const Variant pessoa = ValorCampo("FUNCCONTRATO", "CODIGOFUNCPESSOA",
                                    " CODIGOFUNCCONTR = " + V(contrato) + " AND CODIGOEMPRESA =" + V(empresa));
  // No contract: the empty text (an empty code would be compared with a number).
  if (pessoa.IsClear()) return {};
  const Variant cpf = ValorCampo("FUNCPESSOA", "CPFFUNC", " CODIGOFUNCPESSOA = " + V(pl::VarToStr(pessoa)));
  return pl::LimparStrToInteger(pl::VarToStr(cpf));
}

// Substituto: the admission date of a contract, read from the contract until
// the platform's PegarDataAdmFunc exists.
pl::TDateTime PegarDataAdmFunc(int empresa, int contrato) {
  return pl::VarToDateTimeDef(
      ValorCampo("FUNCCONTRATO", "DATAADM",
                 "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOFUNCCONTR = " + VInt(contrato)),
      0);
}

}  // namespace

Variant TnMoxFieldExpressions::BUSCACPF(const pl::TListaParametros& p) {
  if (Arg(p, 2) != "1") return Variant(std::string());
  return Variant(CpfDoContrato(Arg(p, 1), Arg(p, 3)));
}

Variant TnMoxFieldExpressions::BUSCACPFPIX(const pl::TListaParametros& p) {
  const std::string tipo = Arg(p, 2);
  if (tipo == "03") return Variant(CpfDoContrato(Arg(p, 1), Arg(p, 3)));
  if (tipo != "04") return Variant(std::string());
  return Variant(pl::VarToStr(ValorCampo(
      "FUNCCONTRATO",
      "{CONCAT( {CONCAT(CAST(CODIGOBANCO AS VARCHAR(5)), CAST(NUMEROAGENCIA AS VARCHAR(5)))} , "
      "{CONCAT(CAST(NUMEROCONTA AS VARCHAR(10)), DIGITOCONTA )} )} DadosBancarios",
      " CODIGOFUNCCONTR = " + V(Arg(p, 1)) + " AND CODIGOEMPRESA =" + V(Arg(p, 3)))));
}

Variant TnMoxFieldExpressions::BUSCASIGLAESTADO(const pl::TListaParametros& p) {
  if (Arg(p, 2) != "1") return Variant(std::string());
  const Variant pessoa = ValorCampo("FUNCCONTRATO", "CODIGOFUNCPESSOA", " CODIGOFUNCCONTR = " + V(Arg(p, 1)));
  if (pessoa.IsClear()) return Variant(std::string());
  return Variant(
      pl::VarToStr(ValorCampo("FUNCPESSOA", "SIGLAESTADO", " CODIGOFUNCPESSOA = " + V(pl::VarToStr(pessoa)))));
}

Variant TnMoxFieldExpressions::PEGARESTADOBRASILFUNCPESSOA(const pl::TListaParametros& p) {
  if (!ArgEhInteiro(p, 1)) return Variant(false);
  const Variant v = ValorCampo("ESTADO", "ESTADOBRASIL",
                               " SIGLAESTADO IN (  SELECT SIGLAESTADO  FROM FUNCPESSOA  WHERE CODIGOFUNCPESSOA=" +
                                   VInt(ArgInt(p, 1)) + ")");
  return Variant(pl::VarToIntDef(v, 1) == 0);
}

Variant TnMoxFieldExpressions::PEGARESTADOESOCIALFUNCPESSOA(const pl::TListaParametros& p) {
  if (!ArgEhInteiro(p, 1)) return Variant(105);
  const Variant v = ValorCampo("PAIS", "CODIGOPAISESOCIAL",
                               "CODIGOPAIS IN (             SELECT CODIGOPAIS         FROM ESTADO               "
                               "WHERE SIGLAESTADO IN (        SELECT SIGLAESTADO        FROM FUNCPESSOA           "
                               "WHERE CODIGOFUNCPESSOA=" +
                                   VInt(ArgInt(p, 1)) + "  ) )   ");
  const int pais = pl::VarToIntDef(v, 105);
  return Variant(pais == 0 ? 105 : pais);
}

Variant TnMoxFieldExpressions::ObterMatriculaAtual(const pl::TListaParametros& p) {
  // Substituto: the contract's eSocial registration number as stored, until
  // the eSocial utilities' PegarCPF/PegarMatriculaeSocial exist.
  return Variant(pl::VarToStr(ValorCampo(
      "FUNCCONTRATO", "MATRICULAESOCIAL",
      "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)))));
}

Variant TnMoxFieldExpressions::EHPROFESSOR(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  return Variant(TemRegistro("FUNCCONTRATO", "CODIGOEMPRESA",
                             "CODIGOEMPRESA   = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " +
                                 VInt(ArgInt(p, 2)) + " AND FORMACALCULO   IN(" + VInt(2) + " , " + VInt(3) + ")"));
}

Variant TnMoxFieldExpressions::DESCONTAANOADMISSAO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  const pl::TDateTime data = ArgData(p, 3);
  if (empresa == 0 || contrato == 0 || data == 0) return Variant(true);
  try {
    const bool textos = ArgInt(p, 4) == 1;
    const pl::TDateTime admissao = pl::DateOf(PegarDataAdmFunc(empresa, contrato));
    Variant r = textos ? Variant("1") : Variant(true);
    if (pl::SameDate(data, admissao)) {
      const int ano = pl::YearOf(admissao);
      if (pl::EncodeDate(ano, 3, 1) >= admissao)
        r = textos ? Variant("0") : Variant(false);
      else if (admissao >= pl::EncodeDate(ano, 3, 2) && admissao <= pl::EncodeDate(ano, 3, 31) && textos)
        r = Variant("0");
    }
    return r;
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Parâmetro inválido para a função externa DESCONTAANOADMISSAO ") + e.what());
  }
}

Variant TnMoxFieldExpressions::DESCONTACONTRSINDICAL(const pl::TListaParametros& p) {
  if (pl::DayOf(ArgData(p, 1)) > 15) return Variant(false);
  return Variant(ArgIntEstrito(p, 2) > 20);
}

}  // namespace staffdesk
