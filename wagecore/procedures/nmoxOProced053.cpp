/*
 * Charges the assistance fee after deciding which list of months applies. ExecutarInterno asks
 * EscolherMeses for that list, computes base and reference, and lets MesDevido test the list
 * before a value is set. EscolherMeses starts from the union's months and departs from them around
 * an employee's admission, guided by the union's contribution row and the month kept on the
 * employee.
 */
#include "wagecore/procedures/nmoxOProced053.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Texto;

namespace {
constexpr int kFuncCodigoSind = 3, kFuncDataAdm = 4, kFuncDescTaxaAssist = 29, kFuncMesTaxaAssist = 42;
constexpr int kSindCodigo = 0, kSindMeses = 36, kSindTipoCusto = 37;
constexpr int kScDescontaAssistencial = 11;
constexpr int kContribTaxaAssistencial = 2;
constexpr int kRescData = 8;
const TmoxOProcedBaseContribSind::TCamposSind kCampos053{38,
                                                         39,
                                                         40,
                                                         41,
                                                         42,
                                                         43,
                                                         "Campo Sindicato (Valor Sócio Taxa Assist.)",
                                                         "Campo Sindicato (Valor não Sócio Taxa Assist.)"};
}  // namespace

bool TmoxOProced053::EhAdmitidoCompet() {
  const pl::TDateTime adm = Data(Container->FcurFuncionario, kFuncDataAdm);
  return pl::MonthOf(adm) == pl::MonthOf(Container->FDataFinal) &&
         pl::YearOf(adm) == pl::YearOf(Container->FDataFinal);
}

bool TmoxOProced053::CompetEhMesSeguinteDaAdmissao() {
  TCalculoContainer& c = *Container;
  int mes = 0;
  // A blank or non-numeric month on the employee falls back to the month after admission, so an
  // admission in December gives 1.
  if (!pl::TryStrToInt(pl::Trim(Texto(c.FcurFuncionario, kFuncMesTaxaAssist)), mes))
    mes = pl::MonthOf(pl::IncMonth(Data(c.FcurFuncionario, kFuncDataAdm), 1));
  return pl::MonthOf(c.FDataFinal) == mes;
}

bool TmoxOProced053::DescontaTaxaAssistencial(int AQuando) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurSindContrib;
  if (!container_busca::Localizar(
          ds, {pl::Variant(Int(c.FcurFuncionario, kFuncCodigoSind)), pl::Variant(kContribTaxaAssistencial)}))
    return false;
  const pl::TField* f = ds->Fields(kScDescontaAssistencial);
  // A null setting counts as 1, the admission month; a union without this contribution row has
  // already answered false for both 1 and 2.
  const int quando = f->IsNull() ? 1 : f->AsInteger();
  return quando == AQuando;
}

bool TmoxOProced053::CompetNaoEhIgualAosMesesMarcados() {
  TCalculoContainer& c = *Container;
  const std::string lista = Texto(c.curSindicato, kSindMeses);
  const int mesFinal = pl::MonthOf(c.FDataFinal);
  for (const std::string& parte : pl::StrToStrArray(lista)) {
    const std::string t = pl::Trim(parte);
    if (t.empty()) continue;  // a closing ";"
    int mes = 0;
    if (!pl::TryStrToInt(t, mes))
      throw pl::Exception(
          "Problema na configuração do sindicato.\rSindicato: " + Texto(c.curSindicato, kSindCodigo) +
          "\rOs meses da Taxa Assistencial (\"" + lista + "\") devem ser números separados por \";\".");
    // The month after a listed one is excluded too, and the remainder wraps the year: a listed 3
    // rules out 3 and 4, a listed 12 rules out 12 and 1. A list without entries rules out nothing.
    if (mesFinal == mes || mesFinal == mes % 12 + 1) return false;
  }
  return true;
}

std::string TmoxOProced053::EscolherMeses() {
  TCalculoContainer& c = *Container;
  const std::string doSindicato = Texto(c.curSindicato, kSindMeses);
  const bool f = CompetEhMesSeguinteDaAdmissao();
  // The union's list stands unless the month is tied to the admission and lies clear of the listed
  // months.
  if (!(f || EhAdmitidoCompet()) || !CompetNaoEhIgualAosMesesMarcados()) return doSindicato;
  const bool seguinte = DescontaTaxaAssistencial(2);
  const std::string doFuncionario = Texto(c.FcurFuncionario, kFuncMesTaxaAssist);
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) {
    // With setting 2 a termination makes its own month the whole list, such as "5" for a
    // termination in May.
    if (seguinte) return std::to_string(pl::MonthOf(Data(c.curRescisao, kRescData)));
    if (DescontaTaxaAssistencial(1) && GetEstruturaEvento() == "97.01.03") return doSindicato;
    return {};
  }
  if (seguinte && EhAdmitidoAno()) {
    // In the admission year the list stays empty until the employee's month comes; then that
    // month, or the one after admission when the field is blank, becomes the list.
    if (!f) return {};
    if (!pl::Trim(doFuncionario).empty()) return doFuncionario;
    return std::to_string(pl::MonthOf(pl::IncMonth(Data(c.FcurFuncionario, kFuncDataAdm), 1)));
  }
  if (!seguinte) return doSindicato;
  // CompetEhMesSeguinteDaAdmissao compares months without the year, so employees of earlier years
  // can get here in the same calendar month; they go back to the union's list.
  const bool admitidoAntes = pl::YearOf(Data(c.FcurFuncionario, kFuncDataAdm)) < pl::YearOf(c.FCompet);
  return admitidoAntes ? doSindicato : doFuncionario;
}

bool TmoxOProced053::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (FlagFuncionario(kFuncDescTaxaAssist)) {
    const std::string meses = EscolherMeses();
    CalcularBaseContrib(ACodigoEvento);
    ReferenciaContrib(kCampos053);
    if (MesDevido(meses)) ValorContrib(ACodigoEvento, Int(c.curSindicato, kSindTipoCusto), kCampos053);
  }
  FinalizarContrib(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced053);
