#include "wagecore/services/hoursdays/HorasParaDia.h"

#include "platform/db/ExecutarSQL.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/services/hoursdays/nMoxCalculoHorasEmDias.h"

TnHorasParaDia::TnHorasParaDia(std::string AEmpresas, std::string AFiltroContrato, pl::TDateTime AData,
                               TmoxOMascEvento* AMascEvento)
    : FEmpresas(std::move(AEmpresas)),
      FFiltroContrato(std::move(AFiltroContrato)),
      FData(AData),
      FMascPropria(AMascEvento ? nullptr : std::make_unique<TmoxOMascEvento>()),
      FMascEvento(AMascEvento ? AMascEvento : FMascPropria.get()) {}

TnHorasParaDia::~TnHorasParaDia() = default;

TnHorasParaDia::TCursores& TnHorasParaDia::Cursores(int ACodigoEmpresa, pl::TDateTime ACompet) {
  const auto chave = std::make_pair(ACodigoEmpresa, pl::StartOfTheMonth(ACompet));
  auto it = FCursores.find(chave);
  if (it != FCursores.end()) return it->second;
  TCursores c;
  c.Funcionario = TnMoxCalculoHorasEmDiasUtil::BuscarFuncionario(ACodigoEmpresa, ACompet);
  c.Funcionario->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  // The latest schedule first within each contract.
  c.Escala = TnMoxCalculoHorasEmDiasUtil::BuscarEscalaFuncionario(ACodigoEmpresa, ACompet);
  c.OpcaoDias = TnMoxCalculoHorasEmDiasUtil::BuscarOpcaoDiasMesCfgEmpresaMOX(ACodigoEmpresa);
  return FCursores.emplace(chave, std::move(c)).first->second;
}

bool TnHorasParaDia::EventoEmHoras(int ACodigoEvento) {
  auto it = FEmHoras.find(ACodigoEvento);
  if (it != FEmHoras.end()) return it->second;
  auto ds =
      pl::ExecutarSQL("SELECT REFEREVENTO FROM EVENTO WHERE CODIGOEVENTO = :C", pl::Variant(ACodigoEvento));
  ds->First();
  const bool horas = !ds->Eof() && ds->Fields(0)->AsInteger() == 1;  // reference kind 1: hours
  return FEmHoras.emplace(ACodigoEvento, horas).first->second;
}

std::string TnHorasParaDia::GetReferEventMask(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoEvento,
                                              pl::TDateTime ACompet, int, int, double AReferencia,
                                              const std::string& AEstrutura, const std::string&,
                                              const std::string&, const std::string&, pl::TnClientDataSet*,
                                              bool, bool, bool, pl::TnClientDataSet*, pl::TnClientDataSet*,
                                              bool) {
  const bool falta = TnMoxCalculoHorasAfastamentoEmDias::PosicaoSituacaoDaEstrutura(AEstrutura) != 0;
  if (!falta && !EventoEmHoras(ACodigoEvento))
    return FMascEvento->GetReferEventEx(ACodigoEmpresa, ACodigoFuncContr, ACodigoEvento, AReferencia, true);
  TCursores& c = Cursores(ACodigoEmpresa, ACompet);
  pl::TnClientDataSet* func =
      c.Funcionario->FindKey({pl::Variant(ACodigoEmpresa), pl::Variant(ACodigoFuncContr)})
          ? c.Funcionario.get()
          : nullptr;
  const pl::TDateTime compet = pl::DateOf(pl::EndOfTheMonth(ACompet));
  if (falta) {
    TnMoxCalculoHorasAfastamentoEmDias h(ACodigoEmpresa, ACodigoFuncContr, ACodigoEvento, c.OpcaoDias,
                                         AReferencia, compet, AEstrutura, true, pl::StartOfTheMonth(compet),
                                         compet, func, FMascEvento);
    return h.FormatarHoraEmDia();
  }
  double carga = 0;
  for (c.Escala->First(); !c.Escala->Eof(); c.Escala->Next())
    if (c.Escala->FieldByName("CODIGOFUNCCONTR")->AsInteger() == ACodigoFuncContr) {
      carga = c.Escala->FieldByName("CARGAHORDIARIA")->AsFloat();
      break;
    }
  TnMoxCalculoHorasNormalEmDias h(ACodigoEmpresa, ACodigoFuncContr, ACodigoEvento, compet, AEstrutura, true,
                                  AReferencia, 0, 0, carga, func, FMascEvento);
  return h.FormatarHoraEmDia();
}
