// INSS composition events (13984 to 13990) fed by the events an integration
// brings into the employee's calculation, and their apportioned parts.
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of the event register: the signs of the composition events.
constexpr int kColunaSinal13990 = 27;  // 27..32: 13990 down to 13985
constexpr int kColunaSinal13984 = 33;
// Termination teacher-event cursor: the value.
constexpr int kRescProfValor = 7;

// A missing column or a null counts as sign 0, so the event leaves that composition total
// unchanged.
int Sinal(const pl::TnClientDataSet& ds, int coluna) {
  if (coluna >= ds.FieldCount() || ds.Fields(coluna)->IsNull()) return 0;
  return ds.Fields(coluna)->AsInteger();
}

}  // namespace

void TmoxOCalculo::AcumulaTabINSS(int ordemCalculo, int codigoEvento, double valor) {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* registro = c.FCloneCurEventoOrdem.get();
  // The key order follows the index of FCloneCurEventoOrdem, order first and then code. A
  // successful search also leaves the cursor on the event's row, which Sinal reads further down.
  const bool noRegistro =
      registro != nullptr && registro->Active() && !registro->IsEmpty() &&
      container_busca::Localizar(*registro, {pl::Variant(ordemCalculo), pl::Variant(codigoEvento)});
  auto incide = [&](TCalculoIncidencia calculo) {
    return c.PegarOperacaoIncidencia(codigoEvento, tiINSS, calculo, c.FCalculoComProcessos) != 0;
  };
  // Target and column move in opposite directions: i = 2 feeds 13988 with the sign in column 29.
  // An event missing from the register still goes through the six targets, but with sign 0.
  if (!noRegistro || incide(ticMensal) || incide(tic13) || incide(ticFerias))
    for (int i = 0; i < 6; ++i)
      CalcularAcumulado(13990 - i, codigoEvento, noRegistro ? Sinal(*registro, kColunaSinal13990 + i) : 0, valor);
  // 13984 does not depend on the monthly, 13th salary or vacation incidence tested above.
  CalcularAcumulado(13984, codigoEvento, noRegistro ? Sinal(*registro, kColunaSinal13984) : 0, valor);
}

void TmoxOCalculo::CalcularAcumulado(int codigoAlvo, int codigoOrigem, int sinal, double valor) {
  TCalculoContainer& c = *FContainer;
  TDadosEvento* alvo = nullptr;
  c.EncontrarEvento(codigoAlvo, alvo, true);
  // The sign sets the direction: a value of 100 with sign -1 takes 100 off the target.
  alvo->Valor += valor * sinal;
  pl::TnClientDataSet* prof = c.FcurRescisaoEventoProf.get();
  if (!c.FUtilCalcProfNovo || prof == nullptr || !prof->Active() || prof->IsEmpty()) return;
  for (const auto& [tipoAula, contrato] : c.FContratosTipoAula) {
    if (!container_busca::Localizar(*prof, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                            pl::Variant(int(c.FRescisaoComplementar)), pl::Variant(codigoOrigem),
                                            pl::Variant(tipoAula)}))
      continue;
    TEventoTipoAula* parte = nullptr;
    c.EncontrarEventoTipoAula(codigoAlvo, tipoAula, parte, true);
    // The class type's part comes from the termination row of the source event, not from `valor`,
    // and takes the same sign.
    parte->Valor += prof->Fields(kRescProfValor)->AsFloat() * sinal;
  }
}

void TmoxOCalculo::AcumulaTabINSSRat(const TDadosRateio& parte, int codigoEvento, int sinal) {
  // The part goes to the target event's entry with the same cost centre, other company and class
  // type, so the apportionment keeps its split.
  TDadosRateio* alvo =
      FContainer->EncontrarRateio(codigoEvento, parte.CodigoCentroCusto, parte.CodigoOutEmp, parte.CodigoProfTipoAula);
  alvo->Valor += parte.Valor * sinal;
}
