// Procedure 080 with several employments of one CPF: each employment stores
// its base in the run-wide holder and a later order is taxed on top of the
// earlier ones, up to the contribution ceiling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/nmoxOProced080.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::THarnessProcedimento;
constexpr int kINSS = 300;
const char* const kCpf = "12345678909";
const char* const kEstrut = "98.02.01.01";
const pl::TDateTime kMarco2024 = pl::EncodeDate(2024, 3, 1);

struct TVinculo {
  int Empresa, Contrato, Ordem, Categoria;
};

std::unique_ptr<pl::TnClientDataSet> CursorVinculos(const std::vector<TVinculo>& vinculos) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& v : vinculos)
    l.push_back({v.Empresa, std::string(kCpf), v.Contrato, 0, 0, 1, v.Ordem, 0, v.Categoria});
  return teste_container::Cursor({{"CODIGOEMPRESA"},
                                  {"INSCRFEDERAL", pl::ftString},
                                  {"CODIGOFUNCCONTR"},
                                  {"COMPETINI"},
                                  {"COMPETFIM"},
                                  {"TIPOVINCULO"},
                                  {"ORDEMCALCULO"},
                                  {"DATADEM"},
                                  {"CATEGESOCIAL"}},
                                 l, "CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR");
}

// The monthly INSS event of employment `proprio`, with the month's base, in a
// run that calculates the CPF's employments in order.
void Preparar(THarnessProcedimento& h, const TVinculo& proprio, const std::vector<TVinculo>& todos, double base) {
  h.c.FCodigoEmpresa = proprio.Empresa;
  h.c.FCodigoFuncContr = proprio.Contrato;
  h.Funcionario({{0, proprio.Ordem},
                 {1, proprio.Empresa},
                 {2, proprio.Contrato},
                 {46, proprio.Categoria},
                 {47, std::string(kCpf)}});
  h.c.FcurMultVinculoFunc = CursorVinculos(todos);
  h.c.FCalculoComProcessos = true;
  h.c.FCalculandoMultiploVinculo = true;
  h.TipoContrato({{10, 1}});
  h.c.FcurFaixaINSS = teste::CursorFaixasINSS(teste::kFaixasCurtas);
  h.c.FCodigoPerCalc = 1;
  h.c.FcurCalculoEvento = teste::CursorCalculados({});
  h.Evento(kINSS, kEstrut, 80, 3);
  h.Calculado(14000, 0, base);
}

class MultiVinculo080Base : public teste::TesteProcedimentos {
 protected:
  void TearDown() override {
    CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo.clear();
    CalculoMultiploVinculo().FListaFaixaINSSMultVinc.clear();
    CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris.clear();
  }
};

// Two employments of the CPF calculated one after the other (ceiling 600.00
// of the short bands, from 03/2020).
struct TCasoDoisVinculos {
  const char* Nome;
  int Categoria;
  double Base1, Base2;
  double Valor1, Valor2, BaseRes2, Ref2;
  int Indicador2;
};
class DoisVinculos080 : public MultiVinculo080Base, public ::testing::WithParamInterface<TCasoDoisVinculos> {};

TEST_P(DoisVinculos080, SegundoSobreOPrimeiro) {
  const TCasoDoisVinculos& k = GetParam();
  const TVinculo v1{2, 9, 1, k.Categoria}, v2{1, 7, 2, k.Categoria};
  {
    THarnessProcedimento h(tncfNormal, kMarco2024);
    Preparar(h, v1, {v1, v2}, k.Base1);
    const auto r = h.Executar(kINSS);
    EXPECT_DOUBLE_EQ(r.Base, k.Base1) << k.Nome;
    EXPECT_DOUBLE_EQ(r.Valor, k.Valor1) << k.Nome;
    EXPECT_EQ(int(h.c.FIndicadorINSS), 1) << k.Nome;
  }
  THarnessProcedimento h(tncfNormal, kMarco2024);
  Preparar(h, v2, {v1, v2}, k.Base2);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseRes2) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor2) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Ref2) << k.Nome;
  EXPECT_EQ(int(h.c.FIndicadorINSS), k.Indicador2) << k.Nome;
  // The second employment's stored record holds what it contributed.
  const auto& lista = CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo;
  const auto it = lista.find(h.c.ChaveMultiploVinculoBasesCalculadas(kEstrut, kCpf, 2, 1, 7));
  ASSERT_NE(it, lista.end()) << k.Nome;
  EXPECT_DOUBLE_EQ(it->second.ValorEventoOrdemCalculo, k.Valor2) << k.Nome;
  EXPECT_DOUBLE_EQ(it->second.ValorTetoMax, 600) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DoisVinculos080,
    ::testing::Values(
        // 400.00 from the lowest band; 200.00 fit under the ceiling, on top of
        // 400.00 (fourth band, 14 %).
        TCasoDoisVinculos{"400,00 e 300,00", 101, 400, 300, 42.5, 28, 200, 14, 2},
        // The first already at the ceiling: nothing left for the second.
        TCasoDoisVinculos{"600,00 e 300,00", 101, 600, 300, 70.5, 0, 0, 0, 2},
        // Contributor-individual bases stay on their side and are taxed from
        // the lowest band on what fits under the ceiling.
        TCasoDoisVinculos{"contribuinte individual 701", 701, 400, 300, 42.5, 16.5, 200, 9, 2}));

// A complementary payroll whose earlier orders and normal payroll already
// reach the ceiling contributes nothing.
TEST_F(MultiVinculo080Base, ComplementarNoTetoZera) {
  const TVinculo v1{2, 9, 1, 101}, v2{1, 7, 2, 101};
  TnBaseINSSMultiVinculadoOrdemCalculo r1;
  r1.Estrutura = kEstrut;
  r1.Cpf = kCpf;
  r1.OrdemCalculo = 1;
  r1.CodigoEmpresa = 2;
  r1.CodigoFuncContr = 9;
  r1.BaseCalculoOrdemCalculo = 400;
  r1.ValorTetoMax = 600;
  r1.CategeSocial = 101;
  THarnessProcedimento h(5, kMarco2024);
  CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo[h.c.ChaveMultiploVinculoBasesCalculadas(
      kEstrut, kCpf, 1, 2, 9)] = r1;
  Preparar(h, v2, {v1, v2}, 100);
  // The employee's normal payroll of the competence: 200.00 of base.
  h.c.FcurMultVinculoINSSFolhaNormal = teste_container::Cursor(
      {{"CODIGOEMPRESA"},
       {"CODIGOFUNCCONTR"},
       {"INSCRFEDERAL", pl::ftString},
       {"ORDEMCALCULO"},
       {"CATEGESOCIAL"},
       {"CODIGOTIPOCALC"},
       {"CODIGOESTRUT", pl::ftString},
       {"BASEEVENTO", pl::ftFloat},
       {"VALOREVENTO", pl::ftFloat}},
      {{1, 7, std::string(kCpf), 2, 101, 1, std::string(kEstrut), 200.0, 15.0}}, "INSCRFEDERAL");
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Base, 0);
  EXPECT_DOUBLE_EQ(r.Referencia, 0);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_EQ(int(h.c.FIndicadorINSS), 3);
}

// A termination of a contract that is not among the CPF's employments takes
// the standard result, and writes no multiple-employment notice.
TEST_F(MultiVinculo080Base, RescisaoForaDoCursorResultadoPadrao) {
  THarnessProcedimento h(tncfRescisao, kMarco2024);
  Preparar(h, {1, 7, 1, 101}, {{1, 8, 1, 101}}, 400);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Base, 400);
  EXPECT_DOUBLE_EQ(r.Referencia, 14);
  EXPECT_DOUBLE_EQ(r.Valor, 42.5);
  EXPECT_EQ(h.TextoAvisos().find("Bases existentes"), std::string::npos);
}

// Outside bases: an employment of order 2 reads those of the earlier orders,
// the rate reads them all.
TEST_F(MultiVinculo080Base, BasesForaPorOrdem) {
  THarnessProcedimento h(tncfNormal, kMarco2024);
  Preparar(h, {1, 7, 2, 101}, {{1, 7, 2, 101}}, 100);
  auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));
  p.SetContainer()(&h.c);
  auto& fora = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  fora[TmoxOProced080::GerarChaveMultVincForaTeTerc(1, kCpf)] = {50, 100, 0};
  fora[TmoxOProced080::GerarChaveMultVincForaTeTerc(3, kCpf)] = {0, 70, 0};
  fora[TmoxOProced080::GerarChaveMultVincForaTeTerc(1, "999")] = {0, 1000, 0};
  const TValorINSS anteriores = p.GetBaseForaTovaris(false);
  EXPECT_DOUBLE_EQ(anteriores.ValorContr, 100);
  EXPECT_DOUBLE_EQ(anteriores.ValorContrInd, 50);
  EXPECT_DOUBLE_EQ(p.GetBaseForaTovaris(true).ValorContr, 170);
  EXPECT_DOUBLE_EQ(p.GetBaseForaTovarisParaAliq(), 170);
  const TnChaveMultiploVinculoForaT chave = TmoxOProced080::GetChaveMultVicForaTeTerc("x;123");
  EXPECT_EQ(chave.OrdemCalculo, 0);
  EXPECT_EQ(chave.InscrFederal, "123");
}

// The procedure bound to the harness's INSS event, for the members called
// by the flow on their own.
TmoxOProced080& Proced(THarnessProcedimento& h) {
  auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));
  p.SetContainer()(&h.c);
  p.SetCodigoEvento(kINSS);
  p.SetEstruturaEvento(kEstrut);
  p.FCompet = h.c.FCompet;
  return p;
}

// Before 03/2020 the 13th-salary INSS of the CPF's other employments joins
// the bases and the INSS withheld; from 03/2020 nothing is added.
TEST_F(MultiVinculo080Base, DecimoTerceiroAntesDe2020) {
  for (const bool progressiva : {false, true}) {
    THarnessProcedimento h(tncfNormal, progressiva ? kMarco2024 : pl::EncodeDate(2019, 11, 1));
    Preparar(h, {1, 7, 1, 101}, {{1, 7, 1, 101}}, 100);
    auto linha = [](int empresa, const char* cpf, int contrato, double base, double valor) {
      return std::vector<pl::Variant>{empresa, std::string(cpf), contrato, base, valor};
    };
    h.c.FcurMultVinculoINSS13 = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"INSCRFEDERAL", pl::ftString}, {"CODIGOFUNCCONTR"}, {"BASEEVENTO", pl::ftFloat},
         {"VALOREVENTO", pl::ftFloat}},
        {linha(1, kCpf, 7, 100, 8), linha(1, kCpf, 8, 300, 24), linha(2, kCpf, 7, 50, 4), linha(1, "999", 9, 999, 99)},
        "INSCRFEDERAL");
    TmoxOProced080& p = Proced(h);
    p.FBaseOutro = p.FBaseOutroLimiteFaixa = 0;
    p.SetResultadoValor(0);
    p.AcumularMultVinculo();
    EXPECT_DOUBLE_EQ(p.FBaseOutro, progressiva ? 0 : 350);
    EXPECT_DOUBLE_EQ(p.FBaseOutroLimiteFaixa, progressiva ? 0 : 350);
    EXPECT_DOUBLE_EQ(p.GetResultadoValor(), progressiva ? 0 : 28);
  }
}

// In a termination the monthly bases of the CPF's other employments in the
// company join the band state, each on its side.
TEST_F(MultiVinculo080Base, RescisaoSomaBasesNaoRescisorias) {
  THarnessProcedimento h(tncfRescisao, kMarco2024);
  Preparar(h, {1, 7, 1, 101}, {{1, 7, 1, 101}}, 100);
  auto linha = [](int empresa, int categoria, double base) {
    return std::vector<pl::Variant>{empresa, std::string(kCpf), categoria, base};
  };
  h.c.FcurMultVinculoNoRescisorioINSS = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"INSCRFEDERAL", pl::ftString}, {"CATEGESOCIAL"}, {"BASEEVENTO", pl::ftFloat}},
      {linha(1, 101, 300), linha(1, 701, 200), linha(2, 101, 999)}, "CODIGOEMPRESA;INSCRFEDERAL");
  Proced(h).BuscarBaseMultiploVinculoNoRescisorioINSS();
  const auto& s = CalculoMultiploVinculo().FListaFaixaINSSMultVinc[h.c.ChaveMultiploVinculo(kCpf, kEstrut)];
  EXPECT_DOUBLE_EQ(s.BaseCalculo, 300);
  EXPECT_DOUBLE_EQ(s.BaseCalculoContrInd, 200);
}

// A service-provider payment is taken only by the employment right after its
// order.
TEST_F(MultiVinculo080Base, TerceiroSoNaOrdemSeguinte) {
  THarnessProcedimento h(tncfNormal, kMarco2024);
  Preparar(h, {1, 7, 2, 101}, {{1, 7, 2, 101}}, 100);
  auto linha = [](int ordem, int categoria, double valor) {
    return std::vector<pl::Variant>{std::string(kCpf), teste_container::D(pl::EncodeDate(2024, 1, 1)), 0, ordem,
                                    categoria, valor};
  };
  h.c.FcurMultVinculoTerc = teste_container::Cursor({{"InscrFederal", pl::ftString},
                                                     {"CompetIni", pl::ftDate},
                                                     {"CompetFim", pl::ftDate},
                                                     {"OrdemCalculo"},
                                                     {"CategeSocial"},
                                                     {"Valor", pl::ftFloat}},
                                                    {linha(0, 101, 50), linha(1, 701, 100)}, "InscrFederal");
  TmoxOProced080& p = Proced(h);
  p.BuscarBaseMultiploContratoTerc();
  auto& fora = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  EXPECT_EQ(fora.size(), 1u);
  EXPECT_DOUBLE_EQ(fora[TmoxOProced080::GerarChaveMultVincForaTeTerc(1, kCpf)].BaseCalculoContrInd, 100);
  // A second execution does not add it again.
  p.BuscarBaseMultiploContratoTerc();
  EXPECT_DOUBLE_EQ(fora[TmoxOProced080::GerarChaveMultVincForaTeTerc(1, kCpf)].BaseCalculoContrInd, 100);
}

// Two service providers paying the CPF in the month: both payments count, each
// under the key of its own order; a later execution adds neither again.
TEST_F(MultiVinculo080Base, DoisTerceirosNoMes) {
  auto linha = [](int ordem, int categoria, double valor) {
    return std::vector<pl::Variant>{std::string(kCpf), teste_container::D(pl::EncodeDate(2024, 1, 1)), 0, ordem,
                                    categoria, valor};
  };
  auto cursor = [&](std::vector<std::vector<pl::Variant>> linhas) {
    return teste_container::Cursor({{"InscrFederal", pl::ftString},
                                    {"CompetIni", pl::ftDate},
                                    {"CompetFim", pl::ftDate},
                                    {"OrdemCalculo"},
                                    {"CategeSocial"},
                                    {"Valor", pl::ftFloat}},
                                   linhas, "InscrFederal");
  };
  auto& fora = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  const std::string chave1 = TmoxOProced080::GerarChaveMultVincForaTeTerc(1, kCpf);
  const std::string chave2 = TmoxOProced080::GerarChaveMultVincForaTeTerc(2, kCpf);
  {
    // Normal payroll: both providers of the order right before the employee.
    THarnessProcedimento h(tncfNormal, kMarco2024);
    Preparar(h, {1, 7, 2, 101}, {{1, 7, 2, 101}}, 100);
    h.c.FcurMultVinculoTerc = cursor({linha(1, 701, 100), linha(1, 701, 250), linha(1, 101, 40)});
    TmoxOProced080& p = Proced(h);
    p.BuscarBaseMultiploContratoTerc();
    EXPECT_DOUBLE_EQ(fora[chave1].BaseCalculoContrInd, 350);
    EXPECT_DOUBLE_EQ(fora[chave1].BaseCalculo, 40);
    p.BuscarBaseMultiploContratoTerc();
    EXPECT_DOUBLE_EQ(fora[chave1].BaseCalculoContrInd, 350);
    EXPECT_DOUBLE_EQ(fora[chave1].BaseCalculo, 40);
    EXPECT_DOUBLE_EQ(p.GetBaseForaTovaris(false).ValorContrInd, 350);
  }
  fora.clear();
  // Complementary payroll: every order, each provider under its own key.
  THarnessProcedimento h(5, kMarco2024);
  Preparar(h, {1, 7, 3, 101}, {{1, 7, 3, 101}}, 100);
  h.c.FcurMultVinculoTerc = cursor({linha(1, 701, 100), linha(2, 701, 250)});
  TmoxOProced080& p = Proced(h);
  p.BuscarBaseMultiploContratoTerc();
  EXPECT_DOUBLE_EQ(fora[chave1].BaseCalculoContrInd, 100);
  EXPECT_DOUBLE_EQ(fora[chave2].BaseCalculoContrInd, 250);
  EXPECT_DOUBLE_EQ(p.GetBaseForaTovaris(false).ValorContrInd, 350);
}

// In a termination the other contract's termination events of the month give
// its bases and INSS; its calculated events are then not read, and a
// dismissed contract without termination rows adds nothing.
TEST_F(MultiVinculo080Base, OutroContratoNaRescisao) {
  for (const bool comRescisao : {true, false}) {
    THarnessProcedimento h(tncfRescisao, kMarco2024);
    Preparar(h, {1, 7, 1, 101}, {}, 100);
    h.c.FcurFuncOutroContr = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOOUTRO"}, {"CODIGOEMPRESAOUTRO"}, {"CODIGOFUNCCONTROUTRO"},
         {"TIPOOUTROFORA", pl::ftString}, {"DATADEM", pl::ftDate}, {"ORDEMCALCULO"}},
        {{1, 7, 1, 1, 9, "", teste_container::D(pl::EncodeDate(2024, 3, 10)), 0}}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
    const pl::Variant marco = teste_container::D(pl::EncodeDate(2024, 3, 10));
    std::vector<std::vector<pl::Variant>> resc;
    if (comRescisao)
      resc = {{1, 9, std::string(kEstrut), 300.0, 25.0, marco},
              {1, 9, std::string("99.02.01.03.002"), 0.0, 500.0, marco}};
    h.c.curRescisaoEventoOutro = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"BASEEVENTO", pl::ftFloat},
         {"VALOREVENTO", pl::ftFloat}, {"DATARESC", pl::ftDate}},
        resc, "CODIGOEMPRESA;CODIGOFUNCCONTR");
    h.c.FcurCalculoEventoOutro = teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"SeqCalculo"},
         {"BaseEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"Compet", pl::ftDate}},
        {{1, 9, std::string(kEstrut), 1, 1000.0, 80.0, teste_container::D(kMarco2024)}},
        "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;SeqCalculo");
    TmoxOProced080& p = Proced(h);
    p.FBaseOutro = p.FBaseOutroLimiteFaixa = p.FBaseOutroAux = 0;
    p.SetarEstruturasOutros();
    p.SetResultadoValor(0);
    p.AcumularOutrosContratos();
    EXPECT_DOUBLE_EQ(p.FBaseOutroLimiteFaixa, comRescisao ? 300 : 0);
    EXPECT_DOUBLE_EQ(p.FBaseOutro, comRescisao ? 500 : 0);
    EXPECT_DOUBLE_EQ(p.GetResultadoValor(), comRescisao ? 25 : 0);
  }
}

}  // namespace
