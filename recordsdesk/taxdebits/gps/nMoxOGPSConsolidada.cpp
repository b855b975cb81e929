#include "recordsdesk/taxdebits/gps/nMoxOGPSConsolidada.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

using namespace pl;

void LimparValorCompensacao(TValorCompensacao& v) { v = {}; }

void TDadoCompRealizada::Limpar() {
  CodigoINSSComp = 0;
  CodigoEmpresa = 0;
  CodigoOutEmp = Variant(0);
  ClassifOrgan = Variant(std::string());
  CompensRealiz.clear();
}

TChaveCompDet TChaveCompDet::Create(std::int64_t ACodigoINSSComp, int ACodigoEmpresa, int ACodigoEstab,
                                    const Variant& ACodigoOutEmp, const Variant& AClassifOrgan) {
  TChaveCompDet c;
  c.CodigoINSSComp = ACodigoINSSComp;
  c.CodigoEmpresa = ACodigoEmpresa;
  c.CodigoEstab = ACodigoEstab;
  c.CodigoOutEmp = ACodigoOutEmp;
  c.ClassifOrgan = AClassifOrgan;
  return c;
}

void TDadosCompDet::Limpar() {
  CodigoEmpresa = 0;
  CodigoINSSComp = 0;
  CodigoEstab = 0;
  ClassifOrgan = CodigoOutEmp = CodigoTabctbComp = Variant::Null();
  Ordem = 0;
  CompetComp = 0;
  TipoGPS = 0;
  ValorComp = ValorCompOrig = SaldoCompCorrig = SaldoCorrig = ValorTotal = 0;
  ChaveOrigem.clear();
  OrigemDado = 1;
}

void TDadosCompCruzada::Limpar() {
  CodigoEmpresa = 0;
  CodigoINSSComp = 0;
  CompetComp = 0;
  ValorIndice = ValorCorrecao = SaldoInicial = ValorComp = SaldoInicialCorrig = SaldoFinal = 0;
  JaUtilizou = false;
}

TnMoxOGPSConsolidada::TnMoxOGPSConsolidada() { RegistrarUtilitarios(this); }
TnMoxOGPSConsolidada::~TnMoxOGPSConsolidada() { DesRegistrarUtilitarios(this); }

double TnMoxOGPSConsolidada::PegarCotacao(TDateTime AData, int AFormaCorrecao) {
  // The index of each correction form is kept as a quotation of the
  // currency of the same code for the month; none counts as 0.
  auto c = ExecutarSQL(
      "select VALORCOTACAO from COTACAO where CODIGOMOEDA = :pCodigoMoeda and DATACOTACAO = :pData",
      VarArrayOf({AFormaCorrecao, Variant::FromDate(StartOfTheMonth(AData))}));
  if (c->IsEmpty()) return 0;
  return c->Fields(0)->AsFloat();
}

TValorCompensacao TnMoxOGPSConsolidada::CalcularValorCompensacaoCruzada(
    int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp, int, int AFormaCorrecao,
    TDateTime ACompetCorrecao, TDateTime ADataInicial, TDateTime ACompet, double AValorComp,
    double AValorOrig, double AValorCorrecaoAcumulado, TnClientDataSet& AcurCompINSSDet,
    bool ASoCompMonetaria) {
  TValorCompensacao r;
  TDateTime ate = ADataInicial;
  if (ATipoGPS == 1 || ATipoGPS == 9 || ATipoGPS == 10 || ATipoGPS == 11) ate = IncMonth(ate, 1);
  const std::int64_t n = TimeStampDiff(tsiMonth, ACompetCorrecao, ate);
  double b = 0;
  if (n == 1)
    b = 1;
  else if (n >= 2) {
    b = AFormaCorrecao == 1 ? 1 : AFormaCorrecao == 2 ? 2 : 0;
    for (std::int64_t i = 1; i <= n - 1; ++i)
      b += PegarCotacao(TimeStampAdd(tsiMonth, i, ACompetCorrecao), AFormaCorrecao);
  }
  double usado = 0;
  if (AcurCompINSSDet.FindKey({ACodigoEmpresa, Variant(static_cast<std::int64_t>(ACodigoINSSComp))})) {
    for (; !AcurCompINSSDet.Eof(); AcurCompINSSDet.Next()) {
      if (AcurCompINSSDet.FieldByName("CodigoEmpresa")->AsInteger() != ACodigoEmpresa ||
          AcurCompINSSDet.FieldByName("CodigoINSSComp")->AsLargeInt() != ACodigoINSSComp)
        break;
      if (AcurCompINSSDet.FieldByName("CompetComp")->AsDateTime() < ACompet)
        throw Exception("Compensação (Codigo " + std::to_string(ACodigoINSSComp) +
                        ") possuí detalhamento com período inferior a competência para correção.");
      usado += AcurCompINSSDet.FieldByName("ValorComp")->AsFloat();
    }
  }
  r.SaldoCorrig =
      AFormaCorrecao == 3 ? RoundValor(AValorOrig, 2) : RoundValor(AValorOrig + AValorCorrecaoAcumulado, 2);
  r.ValorCorrigido = AValorComp;
  if ((AValorComp == 0 && !ASoCompMonetaria) || AValorComp > r.SaldoCorrig - usado)
    r.ValorCorrigido = RoundValor(r.SaldoCorrig - usado, 2);
  r.SaldoCompCorrig = r.ValorCorrigido + usado;
  r.Valor = Dividir(r.ValorCorrigido, b + 100) * 100;
  if (AFormaCorrecao == 3) r.ValorCorrigido = r.Valor;
  return r;
}

void TnMoxOGPSConsolidada::Executar() { NaoDisponivel("TnMoxOGPSConsolidada.Executar"); }
