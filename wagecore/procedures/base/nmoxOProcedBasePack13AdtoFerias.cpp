// The 13th-salary advance (and its related values) paid on a vacation
// receipt: in the payroll of the period the values are taken from the
// receipt instead of being calculated again.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Localizar;
using container_linhas::Bool;
using container_linhas::Int;
using container_linhas::Num;

namespace {

// Columns of the receipt cursor.
enum ColunaRecibo : int { rfDataInicialFerias = 4, rfSeq = 6, rfDataPgto = 14, rfPercentual = 30 };
// Columns of the vacation-event cursors.
enum ColunaFeriasEvento : int { feBase = 9, feRefer = 10, feValor = 11, feDescontParcela = 18 };

// A receipt of the employee starts in the competence month, or is a later
// parcel paid in the period.
bool TemReciboNoPeriodo(TCalculoContainer& c) {
  bool achou = false;
  const pl::TDateTime fimMes = pl::EndOfTheMonth(c.FCompet);
  container_linhas::PercorrerFuncionario(c, c.curReciboFerias, [&](pl::TnClientDataSet& ds) {
    if (achou) return;
    const pl::TDateTime inicio = ds.Fields(rfDataInicialFerias)->AsDateTime();
    const pl::TDateTime pgto = ds.Fields(rfDataPgto)->IsNull() ? 0 : ds.Fields(rfDataPgto)->AsDateTime();
    achou = (inicio >= c.FCompet && inicio <= fimMes) ||
            (pgto >= c.FDataInicial && pgto <= c.FDataFinal && ds.Fields(rfSeq)->AsInteger() >= 2 &&
             ds.Fields(rfPercentual)->AsFloat() <= 0);
  });
  return achou;
}

class TRestaurarTipoAula {
 public:
  explicit TRestaurarTipoAula(TmoxOProcedBasePack& p) : p_(p) {}
  ~TRestaurarTipoAula() { p_.SetCodigoProfTipoAula(0); }
  TRestaurarTipoAula(const TRestaurarTipoAula&) = delete;
  TRestaurarTipoAula& operator=(const TRestaurarTipoAula&) = delete;

 private:
  TmoxOProcedBasePack& p_;
};

}  // namespace

bool TmoxOProcedBasePack::_Calcular13AdtoFerias(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string& estrut = FEstruturaEvento;
  if (tipo == 8 || tipo == 10 || tipo == 20 || tipo == 21 || tipo == 23 || !c.FTemFerias) return true;
  if (!(estrut.starts_with("04.01") || estrut == "98.01.04" || estrut == "98.01.17" || estrut == "97.02.04"))
    return true;
  if (!(tipo == 1 || tipo == 60 || tipo == 61)) return true;
  if (!TemReciboNoPeriodo(c)) return true;

  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  const bool temLancamento = !FChecarEventoLancamento(ACodigoEvento);
  c.EncontrarEvento(ACodigoEvento, evento, true);
  if (temLancamento) {
    evento->Referencia = FResultadoReferencia;
    evento->Valor = FResultadoValor;
    if (evento->Referencia + evento->Valor > 0) evento->Gravar = true;
  }
  const int codigoPago = estrut.starts_with("03.02") ? 13953 : 13979;
  TDadosEvento* pago = nullptr;
  c.EncontrarEvento(codigoPago, pago, true);
  c.EncontrarEvento(ACodigoEvento, evento, true);

  const int tipoEvento = Int(c.FcurEvento, 5);
  const int sinal = (tipoEvento == 1 || tipoEvento == 2) ? 1 : (tipoEvento == 3 ? -1 : 0);
  bool temRecibo = false;
  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr);
  for (const auto& recibo : c.FDadosFeriasRecibo) {
    if (recibo->DataInicialFerias < c.FDataInicial || recibo->DataInicialFerias > c.FDataFinal) continue;
    const pl::Variant inicio = pl::Variant::FromDate(recibo->DataInicialFerias);
    if (!Localizar(c.FcurFeriasEvento,
                   {empresa, contrato, pl::Variant(estrut), pl::Variant(ACodigoEvento), inicio}))
      continue;
    auto& fe = c.FcurFeriasEvento;
    temRecibo = true;
    const double valorRecibo = fe->Fields(feValor)->AsFloat();
    if (!temLancamento) {
      evento->Valor += valorRecibo;
      evento->Referencia = fe->Fields(feRefer)->AsFloat();
      evento->Base = fe->Fields(feBase)->AsFloat();
      evento->Gravar = true;
    }
    if (!fe->Fields(feDescontParcela)->AsBoolean()) pago->Valor += valorRecibo * sinal;
    FMontarRateioBase(12036, ACodigoEvento, static_cast<std::int8_t>(sinal));
    c.EncontrarEvento(ACodigoEvento, evento, true);
    if (evento->Valor <= 0) continue;
    if (c.FUtilCalcProfNovo) {
      for (const auto& [codigo, contratoAula] : c.FContratosTipoAula) {
        TRestaurarTipoAula restaurar(*this);
        const int tipoAula = contratoAula->CodigoProfTipoAula;
        SetCodigoProfTipoAula(tipoAula);
        auto& fp = c.FcurFeriasEventoProf;
        if (!Localizar(fp, {empresa, contrato, pl::Variant(estrut), pl::Variant(ACodigoEvento), inicio,
                            pl::Variant(c.FSeqReciboFerias), pl::Variant(tipoAula)}))
          continue;
        TEventoTipoAula* ta = nullptr;
        c.EncontrarEventoTipoAula(fp->Fields(3)->AsInteger(), tipoAula, ta, true);
        ta->Base = fp->Fields(feBase)->AsFloat();
        ta->Referencia = fp->Fields(feRefer)->AsFloat();
        ta->Valor = fp->Fields(feValor)->AsFloat();
        ta->Gravar = evento->Gravar;
        c.FFeriasEvDcto.push_back(std::make_unique<TDadosFeriasEvDcto>(
            *recibo, c.FCodigoPerCalc, ACodigoEvento, tipoAula, ta->Base, ta->Referencia, ta->Valor));
        if (c.FUtilRateio) FCalcularRateio(ACodigoEvento);
      }
    } else {
      c.FFeriasEvDcto.push_back(std::make_unique<TDadosFeriasEvDcto>(*recibo, c.FCodigoPerCalc, ACodigoEvento,
                                                                     FCodigoProfTipoAula, evento->Base,
                                                                     evento->Referencia, evento->Valor));
      if (c.FUtilRateio) FCalcularRateio(ACodigoEvento);
    }
  }

  bool reciboPagaAdto13 = false;
  if (tipo == 60 || tipo == 61) {
    if (estrut == "98.01.04" || estrut == "98.01.17") {
      TDadosEvento* e13975 = nullptr;
      c.EncontrarEvento(13975, e13975, true);
      e13975->DiferencaValor += pl::TruncateValor(Num(c.FcurTipoContrato, 6) * evento->Base / 100, 2);
      if (Bool(c.curRescisao, 31) || (Bool(c.curRescisao, 44) && Int(c.curRescisao, 41) == 5)) {
        TDadosEvento* e13968 = nullptr;
        c.EncontrarEvento(13968, e13968, true);
        c.EncontrarEvento(ACodigoEvento, evento, true);
        e13968->DiferencaValor = evento->Valor;
        e13968->DiferencaBase = evento->Base;
        e13968->DiferencaReferencia = evento->Referencia;
        evento->Valor = evento->Referencia = evento->Base = 0;
      }
    } else if (estrut.starts_with("04.01")) {
      for (const auto& recibo : c.FDadosFeriasRecibo)
        if (recibo->PagaAdto13) reciboPagaAdto13 = true;
    }
  } else if (tipo == 1) {
    bool algum = false, primeiro = false, diverge = false;
    for (const auto& recibo : c.FDadosFeriasRecibo) {
      if (recibo->TipoRecibo == 3 || recibo->TipoRecibo == 7) continue;
      if (recibo->PagaAdto13) reciboPagaAdto13 = true;
      if (!algum) {
        primeiro = recibo->PagaAdto13;
        algum = true;
      } else if (recibo->PagaAdto13 != primeiro) {
        diverge = true;
      }
    }
    if (diverge && c.FGerenteAviso)
      c.FGerenteAviso->AddInconsistencia(
          "Verifique o Evento: " + std::to_string(ACodigoEvento) +
              ", pois pode haver divergência de valores em relação aos recibos de "
              "férias.",
          c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  if (!temLancamento) FCalcularAcumuladores(ACodigoEvento);
  return !(temLancamento || (reciboPagaAdto13 && temRecibo));
}
