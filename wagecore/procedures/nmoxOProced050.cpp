/*
 * Decides whether the yearly union contribution is due in this competence and how many
 * contributions to charge. ExecutarInterno finds the month, gets a quantity q from
 * PegarQtdContribAberta and sets it to 0 when a vacation receipt, the admission rule, a starting
 * leave or an empty base rules the charge out. What remains multiplies the reference, and
 * PossoPagar has the last word on the value. The helpers move shared container cursors, and their
 * loops need each employee's rows to be contiguous.
 */
#include "wagecore/procedures/nmoxOProced050.h"

#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

constexpr int kFuncDataAdm = 4, kFuncMesContribSind = 14, kFuncDescContribSind = 39;
constexpr int kSindMesContrib = 28, kSindTipoCusto = 29;
constexpr int kCcCompetPgto = 3;
constexpr int kAfDataInicial = 2, kAfDataFinal = 8, kAfTipoSit = 18;
constexpr int kFeDataInicialFerias = 4, kFeDataPgto = 8, kFeDescTaxaSind = 19;

const TmoxOProcedBaseContribSind::TCamposSind kCampos050{
    30,
    31,
    32,
    33,
    34,
    35,
    "Campo Sindicato (Valor do Sócio p/ Contribuição Sindical)",
    "Campo Sindicato (Valor do não Sócio p/ Contribuição Sindical)"};

bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

// Leaves that never keep the contribution from being charged.
bool AfastamentoPago(int tipoSit) {
  if (tipoSit >= 18 && tipoSit <= 27) return true;
  for (int t : {2, 9, 10, 14, 15, 16, 99})
    if (tipoSit == t) return true;
  return false;
}

}  // namespace

// In the contribution month itself the answer is 1, whatever the rows say. In another month it is
// the number of rows without a payment competence: three unpaid rows give 3, none gives 0.
int TmoxOProced050::PegarQtdContribAberta(int AMes) {
  TCalculoContainer& c = *Container;
  if (AMes == pl::MonthOf(c.FCompet)) return 1;
  auto& ds = c.FcurCalcContrSind;
  int abertas = 0;
  if (container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next())
      if (ds->Fields(kCcCompetPgto)->IsNull()) ++abertas;
  return abertas;
}

// True when, in a normal calculation, a vacation receipt paid by this payment date, with vacation
// starting before the period's end, already carries the union charge; the caller then drops the
// charge.
bool TmoxOProced050::VerificarDescContribSindReciboFerias() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurFeriasEvento;
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       pl::Variant(std::string("97.01.06"))}))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && Texto(ds, 2) == "97.01.06"; ds->Next())
    if (Data(ds, kFeDataPgto) <= c.FDataPgto && Data(ds, kFeDataInicialFerias) < c.FDataFinal &&
        c.FCodigoTipoCalc == tncfNormal && Int(ds, kFeDescTaxaSind) == 1)
      return true;
  return false;
}

bool TmoxOProced050::IniciandoAfastamento(int AMes) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurAfastamento;
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return false;
  // AMes is taken in the competence's year, and both sides are reduced to the first of the month,
  // so a leave starting on any day of it matches.
  const pl::TDateTime mes = pl::EncodeDate(pl::YearOf(c.FCompet), AMes, 1);
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next())
    if (pl::StartOfTheMonth(Data(ds, kAfDataInicial)) == mes) return true;
  return false;
}

// Refuses the charge when an unpaid leave covers the whole competence. Terminations and employees
// without leave rows can always be charged.
bool TmoxOProced050::PossoPagar() {
  TCalculoContainer& c = *Container;
  if (Rescisao(c.FCodigoTipoCalc)) return true;
  auto& ds = c.FcurAfastamento;
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return true;
  // Joined leaves count from the first one's start, which requires rows in date order. With
  // FCompet on 1 March, a paid leave from 20 February to 5 March followed by an open unpaid one
  // from 6 March starts the chain on 20 February, so the charge is refused.
  pl::TDateTime inicioCadeia = 0, fimAnterior = -1;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next()) {
    const pl::TDateTime inicio = pl::DateOf(Data(ds, kAfDataInicial));
    const pl::TDateTime fim = pl::DateOf(Data(ds, kAfDataFinal));
    // A leave starting the day after the previous one ended continues it.
    if (!(fimAnterior > 0 && inicio == fimAnterior + 1)) inicioCadeia = inicio;
    fimAnterior = fim;
    // Skipped only after the chain dates were updated, so a paid leave can still lend its start to
    // the next one.
    if (AfastamentoPago(Int(ds, kAfTipoSit))) continue;
    // An end date of 0 means the leave is still open.
    if (inicioCadeia <= c.FCompet && (fim == 0 || fim >= pl::DateOf(c.FDataFinal))) return false;
  }
  return true;
}

bool TmoxOProced050::HorasPagasSuficientes() {
  TCalculoContainer& c = *Container;
  // A situation without a record counts as 0 minutes.
  auto total = [](const TDadosSituacao* h) { return h ? double(h->HorasDiurnas) + h->HorasNoturnas : 0.0; };
  double minutos = total(c.FHorasNormais.get()) + total(c.FDSRNormal.get()) - total(c.FHorasFaltas.get());
  for (TnTipoSit s : {tntsFerias, tntsLicencaMedica, tntsLicencaMaternidadeDeducaoGPS,
                      tntsLicencaMaternidadeProrrogacao, tntsLicencaPaternidadeProrrogacao})
    minutos += total(GetHorasPreCalc(s));
  // With a daily workload of 480 minutes, 960 are needed.
  return minutos >= 2.0 * c.FCargaDiaria;
}

bool TmoxOProced050::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  int q = 0, mes = 0;
  const int mesCompet = pl::MonthOf(c.FCompet);
  if (!FEventoLancado && FlagFuncionario(kFuncDescContribSind)) {
    mes = pl::StrToIntDef(pl::Trim(Texto(c.curSindicato, kSindMesContrib)), 0);
    // In the year of admission the employee's own month replaces the union's, even when it is
    // blank. Month 0 ends the procedure before FinalizarContrib.
    if (EhAdmitidoAno()) mes = pl::StrToIntDef(pl::Trim(Texto(c.FcurFuncionario, kFuncMesContribSind)), 0);
    if (mes == 0) return true;
    q = PegarQtdContribAberta(mes);
    if (c.FTemFerias && q > 0 && VerificarDescContribSindReciboFerias()) q = 0;
    // Someone admitted this year is charged only in that month, with no catch-up of open
    // contributions.
    if (EhAdmitidoAno() && mes != mesCompet) q = 0;
    if (q > 0 && IniciandoAfastamento(mesCompet) && !HorasPagasSuficientes() && !Rescisao(c.FCodigoTipoCalc))
      q = 0;
    CalcularBaseContrib(ACodigoEvento);
    if (GetResultadoBase() == 0) q = 0;
    if (q >= 1) ReferenciaContrib(kCampos050);
    // A reference of 1 with three open contributions becomes 3; q = 0 clears it. PossoPagar is
    // tested later, so a refused charge keeps its reference.
    SetResultadoReferencia(GetResultadoReferencia() * q);
    if (q > 0 && PossoPagar()) ValorContrib(ACodigoEvento, Int(c.curSindicato, kSindTipoCusto), kCampos050);
  }
  const bool admitidoOutroAno = pl::YearOf(Data(c.FcurFuncionario, kFuncDataAdm)) != pl::YearOf(c.FCompet);
  // Asks for a check when the charge falls outside its month or covers several contributions. If
  // the block above was skipped, mes is still 0, so a value already in the result is reported too.
  if ((mes != mesCompet || q >= 2) && admitidoOutroAno && GetResultadoValor() > 0 &&
      c.FGerenteAviso != nullptr) {
    c.FGerenteAviso->AddTituloMensagem(
        "Conferir desconto de contribuições sindicais descontadas nesta competência para os seguintes "
        "funcionários:",
        pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddAviso("", c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  FinalizarContrib(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced050);
