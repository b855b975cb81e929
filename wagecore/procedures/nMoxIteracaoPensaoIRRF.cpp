// Fixed-point iteration of alimony and income tax over the IRRF bands.
#include "wagecore/procedures/nMoxIteracaoPensaoIRRF.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

bool TnIteracaoPensaoIRRF::TMenorTexto::operator()(const std::string& a, const std::string& b) const {
  return pl::CompareText(a, b) < 0;
}

TnIteracaoPensaoIRRF::TnIteracaoPensaoIRRF() = default;
TnIteracaoPensaoIRRF::TnIteracaoPensaoIRRF(TBuscaFaixa busca) : FBusca(std::move(busca)) {}
TnIteracaoPensaoIRRF::~TnIteracaoPensaoIRRF() { pl::DestruirSQL(curFAIXAIRRF); }

void TnIteracaoPensaoIRRF::SetParam(std::string_view alias, std::string valor) {
  FParametros[std::string(alias)] = std::move(valor);
}

std::string TnIteracaoPensaoIRRF::Param(std::string_view alias) const {
  auto it = FParametros.find(std::string(alias));
  return it == FParametros.end() ? std::string() : it->second;
}

void TnIteracaoPensaoIRRF::CarregarParametro() {
  auto num = [this](const char* alias) { return pl::StrToFloatDef(pl::Trim(Param(alias)), 0); };
  pl::TDateTime data = 0;
  const std::string textoData = pl::Trim(Param("pDataBase"));
  if (!textoData.empty() && !pl::TryStrToDateTime(textoData, data)) data = 0;
  FDatabase = pl::DateOf(data);
  FTipoAliquota = pl::StrToIntDef(pl::Trim(Param("pTipoAliquota")), 1);
  FValorDepend = num("pValorDependente");
  FBaseIRRF = num("pBaseIRRF") - FValorDepend;
  FPercPensao = num("pPercPensao") / 100;
  FRendaBruta = num("pRendaBruta");
  FValorPensao = num("pValorPesao");
  FDescINSS = num("pValorINSS");
  FValorIRRF = 0;
  FReducao.reset();
  if (!FBusca && FTipoAliquota == 1 && FDatabase > 0) FReducao = BuscarReducaoIRRF(FDatabase);
}

TFaixaPensaoIRRF TnIteracaoPensaoIRRF::CarregarAliquotaIRRF(double renda) {
  if (FBusca) return FBusca(FDatabase, renda, FTipoAliquota);
  const pl::Variant valores = pl::VarArrayOf({pl::Variant::FromDate(FDatabase), renda, FTipoAliquota});
  if (!curFAIXAIRRF)
    curFAIXAIRRF = pl::ExecutarSQL("FaixaIRRFPensao01", valores, true, false, 10, {}, nullptr, true);
  else
    pl::RefreshSQL(*curFAIXAIRRF, valores, true);
  TFaixaPensaoIRRF f;
  if (curFAIXAIRRF->IsEmpty()) return f;
  curFAIXAIRRF->First();
  f.Aliquota = curFAIXAIRRF->FieldByName("ALIQUOTA")->AsFloat();
  f.Deduzir = curFAIXAIRRF->FieldByName("DEDUZIR")->AsFloat();
  return f;
}

void TnIteracaoPensaoIRRF::CalcularPensao() {
  FValorPensao = (FRendaBruta - FDescINSS - FDadoPensao.ValorIrrf) * FPercPensao;
}

void TnIteracaoPensaoIRRF::CalcularIRRF() {
  const double base = FBaseIRRF - FDescINSS - FValorPensao;
  const TFaixaPensaoIRRF f = CarregarAliquotaIRRF(base);
  FValorIRRF = base * f.Aliquota / 100 - f.Deduzir;
  // The monthly tax of a date with a reduction in force, over the taxable
  // income before INSS, dependants and alimony.
  if (FReducao) FValorIRRF -= CalcularReducaoIRRF(*FReducao, FBaseIRRF + FValorDepend, FValorIRRF);
}

TDadoPensao TnIteracaoPensaoIRRF::CarregarDadoPensao() const {
  TDadoPensao d;
  d.ValorLiquido = pl::RoundValor(FRendaBruta - FValorIRRF, 2);
  d.ValorIrrf = pl::RoundValor(FValorIRRF, 2);
  d.ValorPensao = pl::RoundValor(FValorPensao, 2);
  d.BaseIrrf = pl::RoundValor(FBaseIRRF, 2);
  return d;
}

void TnIteracaoPensaoIRRF::Executar() {
  CarregarParametro();
  FListaCalcPensao.clear();
  FIteracoes = 0;
  if (CarregarAliquotaIRRF(FBaseIRRF).Aliquota == 0) return;
  FListaCalcPensao.push_back(CarregarDadoPensao());
  for (;;) {
    FDadoPensao = FListaCalcPensao.back();
    CalcularPensao();
    CalcularIRRF();
    ++FIteracoes;
    const bool convergiu = pl::RoundValor(FValorIRRF, 2) == FDadoPensao.ValorIrrf &&
                           pl::RoundValor(FValorPensao, 2) == FDadoPensao.ValorPensao;
    if (convergiu || FListaCalcPensao.size() > kMaxHistorico) break;
    FListaCalcPensao.push_back(CarregarDadoPensao());
  }
  SetParam("pValorIRRF", pl::FloatToStr(FValorIRRF));
}
