// The employer INSS of a vacation provision balance over the revenue
// calculator: the eSocial phasing, the other contributions, the harmful-agent
// surcharge, processes, the philanthropic exemption, the rates of an
// apportionment share and a calculator that cannot be configured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using teste_container::Cursor;
using teste_container::D;

// A calculator that leaves 60 % of the base to the payroll rate and gives
// fixed amounts in its two-value forms, so the test sees which form ran.
class TINSSReceitaFalso : public TnMoxOCalculoINSSReceita {
 public:
  void Configurar(const TnConfigINSSReceita& config) override {
    configs.push_back(config);
    if (falhar) throw pl::Exception("Receita bruta da empresa não informada");
  }
  double PegarFatorAcumulado() override { return 0.6; }
  double CalcPorOpcaoEmpresa(double base) override { return base * 0.6; }
  double CalculoParteINSSEmpresa(double, double, pl::TDateTime) override { return 0; }
  double CalcPorOpcaoEmpresaPropPorMes(int, double, double, pl::TDateTime, pl::TDateTime, const std::vector<int>&,
                                       bool, bool, bool, int) override {
    return 0;
  }
  double CalcPorOpcaoEmpresa(double base, double perc) override {
    chamadas.push_back({base, perc});
    return 150;
  }
  double CalcPorOpcaoEmpresaProvisaoRateio(double base, double perc) override {
    chamadas.push_back({base, perc});
    return 170;
  }

  bool falhar = false;
  std::vector<TnConfigINSSReceita> configs;
  std::vector<std::pair<double, double>> chamadas;
};

struct TCenario {
  int porte = 3;
  std::string fase = "0";
  pl::TDateTime compet = pl::EncodeDate(2024, 5, 1);
  std::string categoria = "01";
  std::string agente = "";
  double isencao = 0;
  bool processos = false;
};

class INSSParteEmpresa : public ::testing::Test {
 protected:
  void Montar(const TCenario& s) {
    c_ = std::make_unique<TCalculoContainer>();
    TCalculoContainer& c = *c_;
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCompet = s.compet;
    c.FDataInicial = s.compet;
    c.FDataDemFunc = pl::EncodeDate(2024, 6, 10);
    c.SetPorteEmpresa(s.porte);
    c.FOldCodigoEmpresaPorteEmp = 1;
    c.FOldDataInicialPorteEmp = c.FDataInicial;
    c.SetCompetOpcaoEmp(pl::EncodeDate(2020, 1, 1));
    c.FOldCodigoEmpresaDataPorteEmp = 1;
    c.FOldDataInicialDataPorteEmp = c.FDataInicial;
    c.FCalculoComProcessos = s.processos;
    c.FEmpresaTemProcessos = s.processos;
    c.FGerenteAviso = &aviso_;
    c.FcurGPS = Cursor({{"CODIGOEMPRESA"}, {"PERCPARTEEMP", pl::ftFloat}, {"PERCPARTETERC", pl::ftFloat},
                        {"PERCTERCOMPROC", pl::ftFloat}, {"PERCPARTESAT", pl::ftFloat}, {"PERCACRESCFAP", pl::ftFloat},
                        {"PERCRATCOMPROC", pl::ftFloat}, {"PERCFAPCOMPROC", pl::ftFloat},
                        {"PERCISENCAOFILANT", pl::ftFloat}, {"CODIGOPROCESSOJUDADMTER"},
                        {"CODIGOPROCESSOJUDADMRAT"}, {"CODIGOPROCESSOJUDADMFAP"}},
                       {{1, 22.0, 5.8, 4.5, 2.0, 1.5, 1.0, 1.2, s.isencao, 0, 0, 0}});
    c.FcurESocialCFG = Cursor({{"CODIGOEMPRESA"}, {"FASEAMENTO", pl::ftString}}, {{1, s.fase}});
    c.FcurFuncionario = Cursor({{"CATEGESOCIAL"}, {"CATEGORIA", pl::ftString}}, {{101, s.categoria}});
    c.FcurFuncAdicional = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"AGENTENOCIVO", pl::ftString}},
                                 {{1, 9, "15"}, {1, 10, s.agente}});
    c.FcurAcrescimoSAT = Cursor({{"PERC15ANOS", pl::ftFloat}, {"PERC20ANOS", pl::ftFloat}, {"PERC25ANOS", pl::ftFloat}},
                                {{12.0, 9.0, 6.0}});
    c.FcurCFGEmpresaDesonerada = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}}, {{1, D(pl::EncodeDate(2019, 3, 1))}});
    d_ = TnMoxDadosProvisaoFeriasEmDias();
    d_.SetCodigoEstab(4);
    d_.SetClassifOrgan("0102");
    d_.SetPercentualEmpresa(20);
    d_.SetPercentualEntidadeFinan(0);
    d_.SetPercentualTerceiros(5.8);
    d_.SetPercentualRateFap(3);
    d_.SetPercentualAposentadoriaEspecial(2);
  }
  // The object is kept, so the calculator it owns can be looked at.
  std::shared_ptr<IPegarINSSParteEmpresa> Novo(double saldo) {
    return util_ = TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil::New([this] {
             auto r = std::make_unique<TINSSReceitaFalso>();
             receita_ = r.get();
             receita_->falhar = falhar_;
             return r;
           })
        ->SetDadosProvisao(&d_)
        ->SetContainer(c_.get())
        ->SetCodigoOutraEmp(0)
        ->SetSaldoProvisao(saldo);
  }
  double Processar(double saldo) {
    const TnINSSParteEmp v = Novo(saldo)->Processar()->GetValues();
    EXPECT_DOUBLE_EQ(v.ValorAcum, v.ValorMensal);
    return v.ValorMensal;
  }
  static pl::TDateTime Dt(int a, int m) { return pl::EncodeDate(a, m, 1); }

  std::unique_ptr<TCalculoContainer> c_;
  TnMoxDadosProvisaoFeriasEmDias d_;
  pl::TnAviso aviso_;
  TINSSReceitaFalso* receita_ = nullptr;  // owned by util_
  std::shared_ptr<IPegarINSSParteEmpresa> util_;
  bool falhar_ = false;
};

// Balance 1000.05 at rates 20 / 0 / 5.8 / 3: the other contributions are
// 88.0044; the employer part is the calculator's base at 20 % cut to the
// cent (120.006 -> 120.00), or, phased, the calculator's own amount (150).
TEST_F(INSSParteEmpresa, ProcessarPorFaseamentoCategoriaAgenteEIsencao) {
  struct Caso {
    const char* nome;
    TCenario s;
    double esperado;
  } casos[] = {
      {"fase 2, dezembro de 2018", {.fase = "2", .compet = Dt(2018, 12)}, 208.00},
      {"fase 2, janeiro de 2019", {.fase = "2", .compet = Dt(2019, 1)}, 238.00},
      {"fase 3, junho de 2019", {.fase = "3", .compet = Dt(2019, 6)}, 208.00},
      {"fase 3, julho de 2019", {.fase = "3", .compet = Dt(2019, 7)}, 238.00},
      {"fase 1", {.fase = "1"}, 238.00},
      {"categoria 13: só a parte da empresa", {.categoria = "13"}, 120.00},
      {"isenção 100", {.porte = 1, .isencao = 100}, 0},
      {"isenção 50", {.porte = 1, .isencao = 50}, 104.00},
      {"agente nocivo 25 no porte 1", {.porte = 1, .agente = "25"}, 268.01},
      {"agente nocivo 25 na categoria 13", {.porte = 1, .categoria = "13", .agente = "25"}, 180.00},
      {"agente nocivo no porte 4", {.porte = 4, .agente = "25"}, 208.00},
      {"agente nocivo no porte 7", {.porte = 7, .agente = "15"}, 208.00},
  };
  for (const auto& caso : casos) {
    Montar(caso.s);
    EXPECT_DOUBLE_EQ(Processar(1000.05), caso.esperado) << caso.nome;
    if (!receita_->chamadas.empty()) {
      EXPECT_DOUBLE_EQ(receita_->chamadas[0].first, 1000.05) << caso.nome;
      EXPECT_DOUBLE_EQ(receita_->chamadas[0].second, 20) << caso.nome;
    }
    EXPECT_TRUE(aviso_.IsEmpty()) << caso.nome;
  }
}

// The calculator is configured twice: first with the payroll-relief option's
// date, then with the company's option of the period.
TEST_F(INSSParteEmpresa, ConfiguraACalculadoraComAOpcaoDaDesoneracaoEDepoisADaEmpresa) {
  Montar({.porte = 10});
  Novo(100)->SetCodigoOutraEmp(7)->Processar();
  ASSERT_EQ(receita_->configs.size(), 2u);
  const TnConfigINSSReceita& a = receita_->configs[0];
  EXPECT_EQ(a.CodigoEmpresa, 1);
  EXPECT_EQ(a.Compet, pl::EncodeDate(2024, 5, 1));
  EXPECT_EQ(a.PorteEmpresa, 10);
  EXPECT_EQ(a.CompetOpcao, pl::EncodeDate(2019, 3, 1));
  EXPECT_EQ(a.CodigoOutEmp, 7);
  EXPECT_EQ(a.CodigoEstab, 4);
  EXPECT_EQ(a.ClassifOrgan, "0102");
  EXPECT_EQ(a.DataDem, pl::EncodeDate(2024, 6, 10));
  EXPECT_EQ(a.CodigoFuncContr, 10);
  EXPECT_EQ(a.CategESocial, 101);
  EXPECT_TRUE(a.Flag);
  EXPECT_EQ(receita_->configs[1].CompetOpcao, pl::EncodeDate(2020, 1, 1));

  // Without a payroll-relief row, the company's option both times.
  c_->FcurCFGEmpresaDesonerada = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}}, {{2, D(pl::EncodeDate(2019, 3, 1))}});
  Novo(100)->Processar();
  EXPECT_EQ(receita_->configs[0].CompetOpcao, pl::EncodeDate(2020, 1, 1));
}

// Amounts under a process enter the other contributions of a vacation
// provision only when positive; the process adjustment adds them to the
// employer base.
TEST_F(INSSParteEmpresa, ValorDeProcessoSoPositivoENaProvisaoDeFerias) {
  struct Caso {
    const char* nome;
    TCenario s;
    double valorProcesso;
    TnProvisao tipo;
    bool ajustar;
    double esperado;
  } casos[] = {
      {"sem processo", {.processos = true}, 0, cpFerias, false, 208},
      {"processo positivo: RAT/FAP e terceiros", {.processos = true}, 500, cpFerias, false, 252},
      {"processo negativo", {.processos = true}, -500, cpFerias, false, 208},
      {"décimo terceiro", {.processos = true}, 500, cp13Sal, false, 208},
      {"ajuste da base da empresa", {.processos = true}, 500, cpFerias, true, 312},
      {"cálculo sem processos: só RAT/FAP", {}, 500, cpFerias, true, 223},
      {"agente nocivo também sobre o processo", {.porte = 1, .agente = "25", .processos = true}, 500, cpFerias, false,
       342},
  };
  for (const auto& caso : casos) {
    Montar(caso.s);
    const TnINSSParteEmp v = Novo(1000)
                                 ->SetValorProcesso(caso.valorProcesso)
                                 ->SetTipoCalculoProvisao(caso.tipo)
                                 ->SetAjustarValorProcesso(caso.ajustar)
                                 ->SetCalcularValorTotal(true)
                                 ->Processar()
                                 ->GetValues();
    EXPECT_DOUBLE_EQ(v.ValorMensal, caso.esperado) << caso.nome;
  }
}

// A calculator that cannot be configured: one title and one inconsistency
// for the company, and the employer part at the GPS rate on the whole base
// (what the notice says), not from the calculator's half-set state.
TEST_F(INSSParteEmpresa, FalhaNaConfiguracaoAvisaECalculaPeloPercentualDaGPS) {
  Montar({.fase = "1"});
  falhar_ = true;
  EXPECT_DOUBLE_EQ(Processar(1000.05), 288.01);  // 200.01 + 88.0044
  EXPECT_TRUE(receita_->chamadas.empty());
  ASSERT_EQ(aviso_.Grupos().size(), 1u);
  const pl::TnAvisoGrupo& g = aviso_.Grupos()[0];
  EXPECT_EQ(g.Titulo, "Porte Empresa: 3");
  EXPECT_EQ(g.Tipo, pl::ntMsgConfirmacao);
  ASSERT_EQ(g.Itens.size(), 1u);
  EXPECT_EQ(g.Itens[0].Tipo, pl::ntMsgIncosistencia);
  EXPECT_EQ(g.Itens[0].Texto, "Receita bruta da empresa não informada\r\n"
                              " INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução ");
  EXPECT_EQ(g.Itens[0].Empresa, 1);

  // A share: not cut, at the GPS rate of the share.
  const TnINSSParteEmp r = Novo(1000)->ProcessarRateio()->GetValues();
  EXPECT_DOUBLE_EQ(r.ValorMensal, 220 + 108);
}

// The share takes its rates from the GPS setting (the rates under a process
// when there is one, RAT times FAP, the philanthropic exemption of size 1)
// and keeps them in the record; the special-retirement rate counts.
TEST_F(INSSParteEmpresa, RateioTomaAsAliquotasDaGPS) {
  struct Caso {
    const char* nome;
    TCenario s;
    int procTer, procRat;
    double empresa, terceiros, rateFap, esperado;
  } casos[] = {
      // 600 x 22 % = 132; (0 + 5.8 + 3 + 2) % of 1000 = 108
      {"sem processos", {}, 0, 0, 22, 5.8, 3, 240},
      {"terceiros e RAT por processo", {}, 7, 3, 22, 4.5, 1.2, 132 + 77},
      {"porte 1 com isenção 50", {.porte = 1, .isencao = 50}, 0, 0, 22, 5.8, 1.5, (132 + 93) * 0.5},
      {"faseado: a calculadora dá a parte da empresa", {.fase = "1"}, 0, 0, 22, 5.8, 3, 170 + 108},
  };
  for (const auto& caso : casos) {
    Montar(caso.s);
    c_->FcurGPS->Edit();
    c_->FcurGPS->FieldByName("CODIGOPROCESSOJUDADMTER")->SetAsInteger(caso.procTer);
    c_->FcurGPS->FieldByName("CODIGOPROCESSOJUDADMRAT")->SetAsInteger(caso.procRat);
    c_->FcurGPS->Post();
    EXPECT_DOUBLE_EQ(Novo(1000)->ProcessarRateio()->GetValues().ValorMensal, caso.esperado) << caso.nome;
    EXPECT_DOUBLE_EQ(d_.PercentualEmpresa(), caso.empresa) << caso.nome;
    EXPECT_DOUBLE_EQ(d_.PercentualTerceiros(), caso.terceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d_.PercentualRateFap(), caso.rateFap) << caso.nome;
  }
  EXPECT_DOUBLE_EQ(receita_->chamadas.at(0).second, 22);

  // Rates of the eSocial charges: kept, and the employer part is the base at
  // the rate (no harmful-agent surcharge).
  Montar({.porte = 1, .fase = "1", .agente = "25"});
  d_.SetCalcularINSSeSocialCP(true);
  EXPECT_DOUBLE_EQ(Novo(1000)->ProcessarRateio()->GetValues().ValorMensal, 200 + 108);
  EXPECT_DOUBLE_EQ(d_.PercentualEmpresa(), 20);
  EXPECT_TRUE(receita_->chamadas.empty());
}

// A relief size (10) with revenues of 1,000.00, 400.00 taxed on revenue
// (factor 0.6) and the GPS's 20 %: the employer part of 1,000.00 is 120.00
// on both paths, the factor applied once. The record's rate already carries
// it (12 %, from the GPS rate); the rate of a share is the GPS's own.
TEST_F(INSSParteEmpresa, PorteDesoneradoAplicaOFatorDaReceitaUmaVez) {
  for (const char* fase : {"0", "1"}) {
    Montar({.porte = 10, .fase = fase});
    c_->FcurGPS->First();
    c_->FcurGPS->Edit();
    c_->FcurGPS->FieldByName("PERCPARTEEMP")->SetAsFloat(20);
    c_->FcurGPS->Post();
    d_.SetPercentualEmpresa(12);
    auto novo = [this] {
      return util_ = TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil::New([] {
               return CriarCalculoINSSReceita([](int, pl::TDateTime) { return TnReceitaINSS{true, 1000, 400}; });
             })
                 ->SetDadosProvisao(&d_)
                 ->SetContainer(c_.get())
                 ->SetCodigoOutraEmp(0)
                 ->SetSaldoProvisao(1000);
    };
    // Other contributions: 5.8 + 3 = 8.8 % -> 88.00.
    EXPECT_DOUBLE_EQ(novo()->Processar()->GetValues().ValorMensal, 120 + 88) << "fase " << fase;
    // The share's rates from the GPS: 5.8 + 2 x 1.5 and the surcharge 2 -> 108.00.
    EXPECT_DOUBLE_EQ(novo()->ProcessarRateio()->GetValues().ValorMensal, 120 + 108) << "fase " << fase;
  }
  EXPECT_TRUE(aviso_.Grupos().empty());
}

}  // namespace
