// Procedure 055: alimony bases, values by structure and payment type, and the
// income tax simulated per beneficiary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/procedures/nMoxDPCalculoPensao.h"
#include "wagecore/procedures/nMoxIteracaoPensaoIRRF.h"
#include "wagecore/procedures/nmoxOProced055.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste_container::D;

using Procedimento055 = teste::TesteProcedimentos;

constexpr int kEvento = 550;

struct TBenef {
  int Codigo = 1;
  int TipoPgto = 1;
  double Perc = 0;
  std::string DescontaIRRF = "0";
  int Quotas = 0;
  std::string DescAdtoSal = "0";
  std::string Desc13Indenizado = "0";
};

void Beneficiarios(THarnessProcedimento& h, const std::vector<TBenef>& l) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& b : l)
    rows.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, b.Codigo, b.TipoPgto,
                    b.Perc, "1", "1", "1", "1", b.DescontaIRRF, b.DescAdtoSal, b.Quotas, "Benef",
                    b.Desc13Indenizado});
  h.c.FcurPensaoJud = teste_container::Cursor({{"CODIGOEMPRESA"},
                                               {"CODIGOFUNCCONTR"},
                                               {"CODIGOBENEF"},
                                               {"TIPOPGTO"},
                                               {"PERCVALOR", pl::ftFloat},
                                               {"DESCNORMAL", pl::ftString},
                                               {"DESC13", pl::ftString},
                                               {"DESC13ADTO", pl::ftString},
                                               {"DESCFERIAS", pl::ftString},
                                               {"DESCONTAIRRF", pl::ftString},
                                               {"DESCADTOSALARIAL", pl::ftString},
                                               {"QUOTASSALFAM"},
                                               {"NOMEBENEF", pl::ftString},
                                               {"DESC13INDENIZADO", pl::ftString}},
                                              rows, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
}

struct TBaseBenef {
  int Benef, Evento, Descontar;
  std::string Estrut = "01.01.01.01";
  std::string Sinal = "+";
};

void BasesBeneficiarios(THarnessProcedimento& h, const std::vector<TBaseBenef>& l) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& b : l)
    rows.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, b.Benef, b.Sinal,
                    b.Evento, b.Descontar, b.Estrut});
  const std::vector<teste_container::TColuna> cols{{"CODIGOEMPRESA"},
                                                   {"CODIGOFUNCCONTR"},
                                                   {"CODIGOBENEF"},
                                                   {"SINALEVENTO", pl::ftString},
                                                   {"CODIGOEVENTO"},
                                                   {"DESCONTAR"},
                                                   {"CODIGOESTRUT", pl::ftString}};
  h.c.FcurPensaoJudEv = teste_container::Cursor(cols, rows, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
  h.c.FCloneCurPensaoJudEv = teste_container::Cursor(cols, rows, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
}

struct TAdto13 {
  int Benef;
  std::string Estrut;
  double Valor;
};
void Adto13(THarnessProcedimento& h, const std::vector<TAdto13>& l) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& a : l)
    rows.push_back(
        {THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, a.Benef, a.Estrut, 1, a.Valor});
  h.c.FcurCalculoPensaoAdto13 =
      teste_container::Cursor({{"CODIGOEMPRESA"},
                               {"CODIGOFUNCCONTR"},
                               {"CODIGOBENEF"},
                               {"CODIGOESTRUT", pl::ftString},
                               {"SEQRECIBOFERIAS"},
                               {"VALORADTO13", pl::ftFloat}},
                              rows, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF;CODIGOESTRUT;SEQRECIBOFERIAS");
}

// An employee whose alimony event has the structure, and base events 100
// (and 200) already calculated.
THarnessProcedimento& Montar(THarnessProcedimento& h, const std::string& estrut) {
  h.Funcionario({{15, true}});  // gets the 13th salary
  h.Evento(kEvento, estrut, 55);
  h.Evento(100, "01.01.01.01", 1);
  h.Evento(200, "01.01.02.01", 1);
  h.Evento(5010, "99.01.01", 99);
  return h;
}

TmoxOProced055& Proced(THarnessProcedimento& h) { return dynamic_cast<TmoxOProced055&>(h.Procedimento(55)); }

const TDadosEvento* Registro(THarnessProcedimento& h, int benef, const std::string& estrut) {
  for (const auto& e : Proced(h).GetListaPensDados())
    if (e->CodigoEvento == benef && e->CodigoEstrut == estrut) return e.get();
  return nullptr;
}

void Recibo(THarnessProcedimento& h, int tipoRecibo, double diasFerias, double diasMes = 0) {
  auto r = std::make_unique<TDadosFerias>();
  r->TipoRecibo = tipoRecibo;
  r->DiasFerias = diasFerias;
  r->DiasMesFerias = diasMes;
  r->SeqReciboFerias = 1;
  r->DataInicialFerias = EncodeDate(2024, 3, 5);
  r->DataInicialPerAquis = EncodeDate(2023, 1, 1);
  r->DataFinalPerAquis = EncodeDate(2023, 12, 31);
  h.c.FDadosFeriasRecibo.push_back(std::move(r));
}

// ---- Bases --------------------------------------------------------------------------------------------

TEST_F(Procedimento055, EventoBaseDe5000EmDianteMarcaODiferencaBaseEUmPosteriorDesmarca) {
  struct Caso {
    std::vector<int> ordem;
    double marca;
  } casos[] = {{{100, 5010}, 1}, {{5010, 100}, 0}};
  for (const Caso& k : casos) {
    THarnessProcedimento h;
    Montar(h, "97.02.01");
    h.Calculado(100, 1000);
    h.Calculado(5010, 200);
    Beneficiarios(h, {{1, 1, 30}});
    std::vector<TBaseBenef> bases;
    for (int e : k.ordem) bases.push_back({1, e, 1});
    BasesBeneficiarios(h, bases);
    const auto r = h.Executar(kEvento);
    const TDadosEvento* reg = Registro(h, 1, "97.02.01");
    ASSERT_NE(reg, nullptr);
    EXPECT_DOUBLE_EQ(reg->DiferencaBase, k.marca);
    EXPECT_DOUBLE_EQ(reg->Base, 1200);
    EXPECT_DOUBLE_EQ(reg->Valor, 360);
    EXPECT_DOUBLE_EQ(r.Valor, 360);
    EXPECT_DOUBLE_EQ(r.Referencia, 30);
  }
}

TEST_F(Procedimento055, BasesPorRegraDoTipoDeCalculoESinal) {
  struct Caso {
    const char* nome;
    int tipo;
    std::string estrut;
    int descontar;
    std::string estrutBase;
    double base;
  } casos[] = {
      {"mensal com desconto normal", tncfNormal, "97.02.01", 1, "01.01.01.01", 800},
      {"mensal: Descontar de férias não entra", tncfNormal, "97.02.01", 2, "01.01.01.01", 0},
      {"participação nos lucros só soma 01.01.12.03", tncfParticLucroResult, "97.02.06", 5, "01.01.12.03",
       800},
      {"participação nos lucros ignora outra estrutura", tncfParticLucroResult, "97.02.06", 5, "01.01.01.01",
       0},
      {"mensal ignora 01.01.12.03", tncfNormal, "97.02.01", 1, "01.01.12.03", 0},
      {"adiantamento salarial", tncfAdiantSal, "97.02.08", 6, "01.01.01.01", 800},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.tipo);
    Montar(h, k.estrut);
    h.Calculado(100, 1000);
    h.Calculado(200, 200);
    TBenef b{1, 1, 10};
    b.DescAdtoSal = "1";
    Beneficiarios(h, {b});
    BasesBeneficiarios(h, {{1, 100, k.descontar, k.estrutBase}, {1, 200, k.descontar, k.estrutBase, "-"}});
    h.Executar(kEvento);
    const TDadosEvento* reg = Registro(h, 1, k.estrut);
    EXPECT_NEAR(reg ? reg->Base : 0, k.base, 1e-9) << k.nome;
  }
}

// ---- Values --------------------------------------------------------------------------------------------

TEST_F(Procedimento055, DoisBeneficiariosPercentuaisSomamOsValoresArredondados) {
  THarnessProcedimento h;
  Montar(h, "97.02.01");
  h.Calculado(100, 100.01);
  Beneficiarios(h, {{1, 1, 33.3}, {2, 1, 16.7}});
  BasesBeneficiarios(h, {{1, 100, 1}, {2, 100, 1}});
  const auto r = h.Executar(kEvento);
  ASSERT_NE(Registro(h, 1, "97.02.01"), nullptr);
  ASSERT_NE(Registro(h, 2, "97.02.01"), nullptr);
  EXPECT_DOUBLE_EQ(Registro(h, 1, "97.02.01")->Valor, 33.30);
  EXPECT_DOUBLE_EQ(Registro(h, 2, "97.02.01")->Valor, 16.70);
  EXPECT_NEAR(r.Valor, 50.00, 1e-9);  // 50% of 100.01 would round to 50.01
}

TEST_F(Procedimento055, JustaCausaZeraAPensaoPercentualDeFeriasNaRescisao) {
  for (int justaCausa : {0, 1}) {
    THarnessProcedimento h(tncfRescisao);
    Montar(h, "97.02.05");
    h.Calculado(5010, 1500);
    Beneficiarios(h, {{1, 1, 20}});
    BasesBeneficiarios(h, {{1, 5010, 4}});
    Recibo(h, 3, 15);
    h.Rescisao({{8, D(EncodeDate(2024, 3, 20))}, {32, justaCausa}});
    const auto r = h.Executar(kEvento);
    // 20% of 1500 = 300, for 15 of 30 days.
    EXPECT_NEAR(r.Valor, justaCausa == 1 ? 0 : 150, 1e-9) << justaCausa;
  }
}

TEST_F(Procedimento055, DezembroMensalCalculaO13oMenosOsDoisAdiantamentosJaGravados) {
  THarnessProcedimento h(tncfNormal, EncodeDate(2024, 12, 1));
  Montar(h, "97.02.03");
  h.Calculado(100, 2000);
  Beneficiarios(h, {{1, 1, 30}});
  BasesBeneficiarios(h, {{1, 100, 3}});
  Adto13(h, {{1, "97.02.03", 100}, {1, "97.02.04", 250}});
  h.Memoria(true);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, 600 - 100 - 250, 1e-9);
  EXPECT_NE(r.Memoria.find("Código Beneficiado - 1"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Desconto Adto 13º Salário"), std::string::npos) << r.Memoria;
  // Outside December the monthly payroll has no 13th alimony.
  THarnessProcedimento m(tncfNormal, EncodeDate(2024, 11, 1));
  Montar(m, "97.02.03");
  m.Calculado(100, 2000);
  Beneficiarios(m, {{1, 1, 30}});
  BasesBeneficiarios(m, {{1, 100, 3}});
  EXPECT_DOUBLE_EQ(m.Executar(kEvento).Valor, 0);
}

TEST_F(Procedimento055, ValorFixoNo13oPelosAvosENuncaNegativo) {
  struct Caso {
    int tipo;
    double adto, esperado;
  } casos[] = {{tncfDecTerSal, 0, 900}, {tncfFolhaCompl, 300, 600}, {tncfFolhaCompl, 1000, 0}};
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.tipo);
    Montar(h, "97.02.03");
    h.c.FAvos13 = 9;
    Beneficiarios(h, {{1, 2, 1200}});
    BasesBeneficiarios(h, {});
    if (k.adto > 0) Adto13(h, {{1, "97.02.04", k.adto}});
    EXPECT_NEAR(h.Executar(kEvento).Valor, k.esperado, 1e-9) << k.tipo << " " << k.adto;
  }
}

// The salary advance already paid is taken only from a beneficiary whose own
// base events discount it (Descontar 6), whichever beneficiary was walked last.
TEST_F(Procedimento055, AdiantamentoSalarialPagoSaiSoDoBeneficiarioQueODesconta) {
  THarnessProcedimento h;
  Montar(h, "97.02.01");
  h.Evento(560, "97.02.08", 55);
  h.Calculado(100, 1000);
  TBenef a{1, 1, 30};
  a.DescAdtoSal = "1";
  TBenef b{2, 1, 20};
  b.DescAdtoSal = "1";
  Beneficiarios(h, {a, b});
  BasesBeneficiarios(h, {{1, 100, 1}, {1, 100, 6}, {2, 100, 1}});
  h.CalculosAnteriores(
      {{"97.02.08", 560, EncodeDate(2024, 3, 1), 2, 50}, {"97.02.08", 560, EncodeDate(2024, 2, 1), 2, 70}});
  h.Memoria(true);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(Registro(h, 1, "97.02.01")->Valor, 300 - 50);
  EXPECT_DOUBLE_EQ(Registro(h, 2, "97.02.01")->Valor, 200);
  EXPECT_DOUBLE_EQ(r.Valor, 450);
  // The discount line hangs under the header of its own beneficiary.
  EXPECT_NE(r.Memoria.find("  Valor = 450\n    Código Beneficiado - 1 = 250\n      560-Evento 560 = 50\n"),
            std::string::npos)
      << r.Memoria;
}

// The 13th-advance alimony recorded in the year ("96.02.01") and the final
// 13th alimony give the difference event "97.02.07".
TEST_F(Procedimento055, DiferencaEntreAdiantamentoEPensaoFinalDo13o) {
  struct Caso {
    int tipo;
    double final13, esperado;
  } casos[] = {
      {tncfDecTerSal, 200, 250 - 200}, {tncfFolhaCompl, 200, 0}, {tncfFolhaCompl, -300, 250 + 300 - 250}};
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.tipo);
    Montar(h, "97.02.07");
    h.Evento(551, "96.02.01", 55);
    h.Evento(560, "97.02.04", 55);
    h.c.FcurEventoBase = teste_container::Cursor({{"CODIGOEVENTO"},
                                                  {"OPERADOR"},
                                                  {"CODIGOEVENTOUTIL"},
                                                  {"CODIGOTIPO"},
                                                  {"CODIGOESTRUT", pl::ftString},
                                                  {"VALORCALCULO", pl::ftFloat},
                                                  {"CODIGOPROCEDREF"}},
                                                 {{551, 1, 560, 1, "97.02.04", 0.0, 0}}, "CODIGOEVENTO");
    Beneficiarios(h, {{1, 1, 30}});
    BasesBeneficiarios(h, {});
    Adto13(h, {{1, "97.02.04", 250}});
    const auto adto = h.Executar(551);
    EXPECT_DOUBLE_EQ(adto.Valor, 250) << k.tipo;
    ASSERT_NE(Registro(h, 1, "96.02.01"), nullptr);
    auto e = std::make_unique<TDadosEvento>(1);
    e->CodigoEstrut = "97.02.03";
    e->Valor = k.final13;
    Proced(h).GetListaPensDados().push_back(std::move(e));
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, k.esperado) << k.tipo << " " << k.final13;
  }
}

// Before each employee the run empties the entries the procedure kept.
TEST_F(Procedimento055, ORunEsvaziaAListaDoProcedimentoAntesDeCadaFuncionario) {
  TmoxOCalculo calc;
  auto item = std::make_unique<TDadoProced>("moxOProced055");
  auto proced = std::make_unique<TmoxOProced055>();
  TmoxOProced055& p = *proced;
  item->Instancia = std::move(proced);
  calc.ListaSOUS.push_back(std::move(item));
  p.GetListaPensDados().push_back(std::make_unique<TDadosEvento>(1));
  calc.LimparListaPensao();
  EXPECT_TRUE(p.GetListaPensDados().empty());
}

// A zero workload or a zero day count gives 0, never an infinite alimony.
TEST_F(Procedimento055, CargaOuDiasZeradosDaoZeroENuncaInfinito) {
  {
    THarnessProcedimento h(tncfFerias);
    Montar(h, "97.02.02");
    h.Calculado(100, 3000);
    h.CargaMensal(0);
    h.Situacao(tntsAbonoFerias, 600);
    h.Situacao(tntsFerias, 1200);
    Beneficiarios(h, {{1, 1, 30}});
    BasesBeneficiarios(h, {{1, 100, 2}, {1, 200, 7, "99.02.01.01"}});
    const auto r = h.Executar(kEvento);
    EXPECT_TRUE(std::isfinite(r.Valor));
    EXPECT_DOUBLE_EQ(r.Valor, 0);
  }
  {
    // Vacation already paid on a receipt without days.
    THarnessProcedimento h;
    Montar(h, "97.02.01");
    h.Calculado(100, 1000);
    h.Calculado(5010, 0);
    h.c.FTemFerias = true;
    Beneficiarios(h, {{1, 1, 10}});
    BasesBeneficiarios(h, {{1, 100, 1}, {1, 5010, 1}});
    Recibo(h, 1, 0, 10);
    h.c.FcurCalculoPensaoFerias =
        teste_container::Cursor({{"CODIGOEMPRESA"},
                                 {"CODIGOFUNCCONTR"},
                                 {"CODIGOBENEF"},
                                 {"DATAINICIALFERIAS", pl::ftDate},
                                 {"SEQRECIBOFERIAS"},
                                 {"VALORFERIAS", pl::ftFloat}},
                                {{THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, 1,
                                  D(EncodeDate(2024, 3, 5)), 1, 50.0}});
    const auto r = h.Executar(kEvento);
    EXPECT_TRUE(std::isfinite(r.Valor));
    EXPECT_DOUBLE_EQ(r.Valor, 100);
  }
}

// ---- Income tax simulated per beneficiary ------------------------------------------------------------

class Procedimento055IRRF : public teste::TesteProcedimentos {
 protected:
  static void SetUpTestSuite() {
    teste::TesteProcedimentos::SetUpTestSuite();
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (:D, 1, 0, NULL, 10, 0)",
        D(EncodeDate(2024, 1, 1)));
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (:D, 2, 0, NULL, 20, 0)",
        D(EncodeDate(2024, 1, 1)));
  }
  // A monthly payroll whose IRRF base (13997) is 1100 and a beneficiary of
  // 10% net of tax on a base of 1100.
  static void Montar(THarnessProcedimento& h, double minimo, int tipoPgto = 1,
                     const std::string& estrut = "97.02.01", int descontar = 1,
                     const std::string& descontaIRRF = "1", const std::string& estrutBase = "01.01.01.01") {
    ::Montar(h, estrut);
    h.c.FDataPgto = EncodeDate(2024, 4, 5);
    h.Calculado(100, 1100);
    h.Calculado(13997, 0, 1100).DiferencaValor = 1100;
    TBenef b{1, tipoPgto, tipoPgto == 1 ? 10.0 : 300.0};
    b.DescontaIRRF = descontaIRRF;
    Beneficiarios(h, {b});
    BasesBeneficiarios(h, {{1, 100, descontar, estrutBase}});
    h.c.curTabelaIRRF = teste_container::Cursor({{"TIPOALIQUOTA"},
                                                 {"LIMITEDE", pl::ftFloat},
                                                 {"LIMITEATE", pl::ftFloat},
                                                 {"DEDUCAODEPEND", pl::ftFloat},
                                                 {"VALORMINRECOL", pl::ftFloat},
                                                 {"VALORMINRECOL13", pl::ftFloat}},
                                                {{1, 0.0, 0.0, 189.59, minimo, minimo}}, "TIPOALIQUOTA");
  }
};

TEST_F(Procedimento055IRRF, ImpostoSimuladoSaiDaBaseAteOMinimoDaTabela) {
  THarnessProcedimento h;
  Montar(h, 0);
  h.Executar(kEvento);
  TmoxOProced055& p = Proced(h);
  ASSERT_NE(p.DM(), nullptr);
  const double imposto = p.DM()->Iteracao().ValorIRRF();
  EXPECT_NEAR(imposto, 100, 0.01);
  const TDadosEvento* reg = Registro(h, 1, "97.02.01");
  ASSERT_NE(reg, nullptr);
  EXPECT_NEAR(reg->Base, 1100 - imposto, 1e-9);

  struct Caso {
    double minimo;
    bool mantido;
  } casos[] = {// Lei 9.430/1996 art. 67: a tax equal to the minimum is not withheld either.
               {imposto - 0.01, true}, {imposto, false}, {imposto + 0.01, false}};
  for (const Caso& k : casos) {
    THarnessProcedimento g;
    Montar(g, k.minimo);
    g.Executar(kEvento);
    EXPECT_NEAR(Registro(g, 1, "97.02.01")->Base, k.mantido ? 1100 - imposto : 1100, 1e-9) << k.minimo;
  }
}

TEST_F(Procedimento055IRRF, SemSimulacaoNoAdiantamento13oENoValorFixo) {
  {
    THarnessProcedimento h(tncfDecTerAdiant);
    h.c.FAvos13 = 5;
    Montar(h, 0, 1, "97.02.04", 3);
    h.Executar(kEvento);
    EXPECT_EQ(Proced(h).DM(), nullptr);
    const TDadosEvento* reg = Registro(h, 1, "97.02.04");
    ASSERT_NE(reg, nullptr);
    EXPECT_DOUBLE_EQ(reg->Base, 1100);
  }
  {
    THarnessProcedimento h;
    Montar(h, 0, 2);
    const auto r = h.Executar(kEvento);
    EXPECT_EQ(Proced(h).DM(), nullptr);
    EXPECT_DOUBLE_EQ(r.Valor, 300);
  }
}

TEST_F(Procedimento055IRRF, QuandoOImpostoESimuladoPeloDescontaIRRF) {
  struct Caso {
    const char* nome;
    int tipo;
    std::string estrut;
    int descontar;
    std::string descontaIRRF;
    bool simula;
  } casos[] = {
      {"2 simula na folha", tncfNormal, "97.02.01", 1, "2", true},
      {"2 não simula nas férias da rescisão", tncfRescisao, "97.02.05", 4, "2", false},
      {"1 simula nas férias da rescisão", tncfRescisao, "97.02.05", 4, "1", true},
      {"3 sem valores guardados simula como 1", tncfNormal, "97.02.01", 1, "3", true},
      {"0 não simula", tncfNormal, "97.02.01", 1, "0", false},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.tipo);
    Montar(h, 0, 1, k.estrut, k.descontar, k.descontaIRRF);
    h.Executar(kEvento);
    EXPECT_EQ(Proced(h).DM() != nullptr, k.simula) << k.nome;
    const TDadosEvento* reg = Registro(h, 1, k.estrut);
    ASSERT_NE(reg, nullptr) << k.nome;
    EXPECT_EQ(reg->Base < 1100, k.simula) << k.nome;
  }
}

TEST_F(Procedimento055IRRF, DescontaIRRF3GuardaNoCalculoEspecificoEReusaDepois) {
  THarnessProcedimento h;
  Montar(h, 0, 1, "97.02.01", 1, "3");
  h.c.FCalculandoPensaoJudEspecifico = true;
  h.Executar(kEvento);
  ASSERT_NE(h.c.FBaseINSSIRRFPensaoJud, nullptr);
  const auto& lista = (*h.c.FBaseINSSIRRFPensaoJud)[1];
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].CodigoEstrut, "97.02.01");
  EXPECT_NEAR(lista[0].Valor, 100, 0.01);

  THarnessProcedimento g;
  Montar(g, 0, 1, "97.02.01", 1, "3");
  g.c.FBaseINSSIRRFPensaoJud = std::make_unique<std::map<int, std::vector<TPensaoJudicialEv>>>();
  (*g.c.FBaseINSSIRRFPensaoJud)[1].push_back(TPensaoJudicialEv{"97.02.01", 42});
  g.Executar(kEvento);
  EXPECT_EQ(Proced(g).DM(), nullptr);
  EXPECT_DOUBLE_EQ(Registro(g, 1, "97.02.01")->Base, 1100 - 42);
}

TEST_F(Procedimento055IRRF, LucrosUsamFaixasDoTipo2SemDependentes) {
  for (bool lucros : {false, true}) {
    THarnessProcedimento h(lucros ? tncfParticLucroResult : tncfNormal);
    Montar(h, 0, 1, lucros ? "97.02.06" : "97.02.01", lucros ? 5 : 1, "1",
           lucros ? "01.01.12.03" : "01.01.01.01");
    h.c.FcurDependente =
        THarnessProcedimento::CursorPosicional(13, {{{2, 1}, {3, D(EncodeDate(2015, 1, 1))}}}, true);
    h.Executar(kEvento);
    TnMoxDPCalculoPensao* dm = Proced(h).DM();
    ASSERT_NE(dm, nullptr) << lucros;
    EXPECT_EQ(dm->Param("pTipoAliquota"), lucros ? "2" : "1");
    EXPECT_NEAR(pl::StrToFloatDef(dm->Param("pValorDependente"), -1), lucros ? 0 : 189.59, 1e-9);
    // 20% on the profit-sharing bands: T = 0.2 x (1100 - 0.1 x (1100 - T)).
    if (lucros) { EXPECT_NEAR(dm->Iteracao().ValorIRRF(), 198 / 0.98, 0.01); }
  }
}


// ---- The 2026 reduction in the simulated tax -------------------------------------------------------

// The IRRF table in force from May 2025 (189.59 a dependant, least amount
// 10.00) and the reduction of Lei 15.270/2025 for payments from 2026: up to
// 312.89 for a taxable income R up to 5,000.00, 978.62 - 0.133145 x R up to
// 7,350.00, none above.
class Procedimento055Reducao : public teste::TesteProcedimentos {
 protected:
  static void SetUpTestSuite() {
    teste::TesteProcedimentos::SetUpTestSuite();
    const double faixas[][4] = {{0, 2428.80, 0, 0},
                                {2428.81, 2826.65, 7.5, 182.16},
                                {2826.66, 3751.05, 15, 394.16},
                                {3751.06, 4664.68, 22.5, 675.49},
                                {4664.69, 0, 27.5, 908.73}};
    for (const auto& f : faixas)
      pl::ExecutarSQLDireto(
          "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
          "VALUES (DATE '2025-05-01', 1, :DE, :ATE, :A, :R)",
          pl::VarArrayOf({f[0], f[1] > 0 ? pl::Variant(f[1]) : pl::Variant(), f[2], f[3]}));
    pl::ExecutarSQLDireto(
        "INSERT INTO REDUCAOIRRF (DATAINICIAL, DATAFINAL, LIMITEISENCAO, REDUCAOMAXIMA, LIMITEREDUCAO, "
        "PARCELAREDUCAO, FATORREDUCAO) VALUES (DATE '2026-01-01', NULL, 5000.00, 312.89, 7350.00, 978.62, "
        "0.133145)");
  }
};

// An alimony of 30 % of the pay net of INSS and IRRF (kind 1, DESCONTAIRRF
// '1'): gross pay G (event 100), INSS I (event 800, out of the IRRF base),
// IRRF base G - I (13997), the alimony's base G - I - T. The tax T the
// payroll withholds once the alimony P = 30 % x (G - I - T) is off its base:
// T = (G - I - deps - P) x rate - deduction - reduction, the reduction on the
// taxable income G (Lei 15.270/2025 art. 3-A: the month's taxable income,
// before the deductions), so within a band
// T = ((G - I - deps) - 0.3 (G - I)) x rate - deduction - reduction) / (1 - 0.3 rate).
// In 2025 there is no reduction; in 2026, G up to 7,350.00 has one.
TEST_F(Procedimento055Reducao, OImpostoSimuladoTemAReducaoSobreORendimentoBruto) {
  struct TCaso {
    const char* Nome;
    int Ano;
    double Bruto, INSS;
    int Dependentes;
    double IRRF;  // the simulated tax
  } casos[] = {
      // 2025: 4,404.41 - 1,321.323 = 3,083.087 x 15 % - 394.16 = 68.30 /
      // (1 - 0.045) = 71.52.
      {"2025, 4.900,00, sem dependentes", 2025, 4900, 495.59, 0, (3083.087 * 0.15 - 394.16) / 0.955},
      {"2025, 4.900,00, dois dependentes", 2025, 4900, 495.59, 2,
       ((3083.087 - 379.18) * 0.075 - 182.16) / 0.9775},
      {"2025, 5.100,00, sem dependentes", 2025, 5100, 523.59, 0, (3203.487 * 0.15 - 394.16) / 0.955},
      {"2025, 7.300,00, dois dependentes", 2025, 7300, 831.59, 2,
       ((4527.887 - 379.18) * 0.225 - 675.49) / 0.9325},
      {"2025, 7.400,00, sem dependentes", 2025, 7400, 845.59, 0, (4588.087 * 0.275 - 908.73) / 0.9175},
      // 2026 up to 5,000.00 the reduction (up to 312.89) takes the whole tax.
      {"2026, 4.900,00, sem dependentes", 2026, 4900, 487.51, 0, 0},
      // Above 5,000.00 the formula's 978.62 - 679.04 = 299.58 still takes the
      // whole tax of a base lowered by the alimony.
      {"2026, 5.100,00, dois dependentes", 2026, 5100, 515.51, 2, 0},
      // 7,300.00: 978.62 - 971.9585 = 6.66 (not 978.62 - 0.133145 x
      // 6,476.49 = 116.31 of the base net of INSS).
      {"2026, 7.300,00, sem dependentes", 2026, 7300, 823.51, 0, (4533.543 * 0.225 - 675.49 - 6.66) / 0.9325},
      {"2026, 7.300,00, dois dependentes", 2026, 7300, 823.51, 2,
       ((4533.543 - 379.18) * 0.225 - 675.49 - 6.66) / 0.9325},
      // 7,350.00, two dependants: 978.62 - 978.61575 = 0.00; T = ((6,519.49
      // - 379.18 - 1,955.847) x 22.5 % - 675.49) / 0.9325 = 285.27, the
      // alimony 30 % x (6,519.49 - 285.27) = 1,870.27 (with the reduction of
      // the base net of INSS, 110.58, they were 166.69 and 1,905.84).
      {"2026, 7.350,00, dois dependentes", 2026, 7350, 830.51, 2,
       ((6519.49 - 379.18 - 1955.847) * 0.225 - 675.49) / 0.9325},
      // Above 7,350.00 no reduction.
      {"2026, 7.400,00, sem dependentes", 2026, 7400, 837.51, 0, (4593.743 * 0.275 - 908.73) / 0.9175},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    THarnessProcedimento h;
    ::Montar(h, "97.02.01");
    h.Evento(800, "98.02.01", 80, 7).IRRFMensal = -1;
    h.c.FDataPgto = k.Ano == 2025 ? EncodeDate(2025, 8, 5) : EncodeDate(2026, 2, 5);
    h.Calculado(100, k.Bruto);
    h.Calculado(800, k.INSS);
    h.Calculado(13997, 0, k.Bruto - k.INSS);
    TBenef b{1, 1, 30.0};
    b.DescontaIRRF = "1";
    Beneficiarios(h, {b});
    BasesBeneficiarios(h, {{1, 100, 1}, {1, 800, 1, "98.02.01", "-"}});
    std::vector<teste::TValores> deps;
    for (int i = 1; i <= k.Dependentes; ++i) deps.push_back({{2, i}, {3, D(EncodeDate(2015, 1, i))}});
    h.c.FcurDependente = THarnessProcedimento::CursorPosicional(13, deps, true);
    h.c.curTabelaIRRF = teste_container::Cursor({{"TIPOALIQUOTA"},
                                                 {"LIMITEDE", pl::ftFloat},
                                                 {"LIMITEATE", pl::ftFloat},
                                                 {"DEDUCAODEPEND", pl::ftFloat},
                                                 {"VALORMINRECOL", pl::ftFloat},
                                                 {"VALORMINRECOL13", pl::ftFloat}},
                                                {{1, 0.0, 0.0, 189.59, 10.0, 10.0}}, "TIPOALIQUOTA");
    h.Executar(kEvento);
    TmoxOProced055& p = Proced(h);
    ASSERT_NE(p.DM(), nullptr);
    const double t = p.DM()->Iteracao().ValorIRRF();
    EXPECT_NEAR(t, k.IRRF, 0.005);
    const TDadosEvento* reg = Registro(h, 1, "97.02.01");
    ASSERT_NE(reg, nullptr);
    // The alimony's base is the pay net of INSS and of the tax withheld.
    EXPECT_NEAR(reg->Base, k.Bruto - k.INSS - (k.IRRF > 10 ? pl::RoundValor(t, 2) : 0), 0.005);
    // The payroll's own tax with this alimony off its base is the same.
    const double pensao = pl::RoundValor(reg->Base * 0.3, 2);
    const double base = k.Bruto - k.INSS - 189.59 * k.Dependentes - pensao;
    const double folha = base <= 2428.80   ? 0
                         : base <= 2826.65 ? base * 0.075 - 182.16
                         : base <= 3751.05 ? base * 0.15 - 394.16
                         : base <= 4664.68 ? base * 0.225 - 675.49
                                           : base * 0.275 - 908.73;
    const double r = k.Ano == 2025 ? 0
                     : k.Bruto <= 5000 ? 312.89
                     : k.Bruto <= 7350 ? pl::RoundValor(978.62 - 0.133145 * k.Bruto, 2)
                                       : 0;
    EXPECT_NEAR(std::max(folha - std::min(r, std::max(folha, 0.0)), 0.0), std::max(t, 0.0), 0.02);
  }
}

}  // namespace
