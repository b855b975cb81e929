// Averages base: reduction of the month vector, currency correction, months
// whose twelfths are lost, and the memory texts of an average.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/tests/MediasApoio.h"

using namespace teste_medias;

namespace {

// Fills the vector with one month per amount from January 2023 and reduces it.
void Reduzir(TCenarioMedia& s, const std::vector<double>& valores, int maior, std::int8_t sinal = 1) {
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  s.proc.LimparVetorMedia();
  s.proc.FMaior = std::uint8_t(maior);
  s.proc.FMesesMedia = std::uint8_t(valores.size());
  s.proc.FDivisorEncontrado = int(valores.size());
  for (std::size_t i = 0; i < valores.size(); ++i)
    s.proc.FVetMedia->Add(
        std::make_unique<TDadosMedia>(pl::IncMonth(pl::EncodeDate(2023, 1, 1), int(i)), int(i) + 1, 0, valores[i]));
  s.proc.ProcessaVetorMedia(pl::tnMCTpValor, sinal);
}

std::vector<double> Contados(const TnListaDadosMedia& v) {
  std::vector<double> r;
  for (int i = 0; i < v.Count(); ++i)
    if (v[i].Utilizado) r.push_back(v[i].Valor);
  return r;
}

std::vector<double> Ordem(const TnListaDadosMedia& v) {
  std::vector<double> r;
  for (int i = 0; i < v.Count(); ++i) r.push_back(v[i].Valor);
  return r;
}

std::vector<double> DozeMeses() { return {500, 100, 1200, 300, 800, 700, 200, 1100, 400, 900, 600, 1000}; }

}  // namespace

TEST(MediasVetor, ReducaoDoVetor) {
  struct Caso {
    const char* nome;
    int proced;
    std::vector<double> valores;
    int maior;
    int considMedia;  // -1: no exception
    bool desconsMenor;
    double total;
    int divisor;
    int maiorFinal;
    std::vector<double> contados;  // in vector order
  };
  const Caso casos[] = {
      {"049 tira meses zerados", 49, {0, 150, 0, 200}, 12, -1, false, 350, 2, 12, {150, 200}},
      {"025 mantém meses zerados", 25, {0, 150, 0, 200}, 12, -1, false, 350, 4, 12, {0, 150, 0, 200}},
      {"seis maiores de doze", 25, DozeMeses(), 6, -1, false, 5700, 12, 6, {700, 800, 900, 1000, 1100, 1200}},
      // A union without greatest months counts none: the average is 0.
      {"maior 0 não conta mês algum", 23, {0, 720, 0}, 0, -1, false, 0, 3, 0, {}},
      {"dez meses com maior 12", 25, {5, 3, 9, 1, 7, 2, 8, 4, 6, 10}, 12, -1, false, 55, 10, 12,
       {5, 3, 9, 1, 7, 2, 8, 4, 6, 10}},
      {"três maiores e três menores", 25, DozeMeses(), 12, 2, false, 3900, 12, 12,
       {100, 200, 300, 1000, 1100, 1200}},
      {"exatamente seis meses", 25, {1, 2, 3, 4, 5, 6}, 6, 2, false, 21, 6, 6, {1, 2, 3, 4, 5, 6}},
      {"desconsidera o menor (023)", 23, {50, 10, 40, 20, 30}, 12, -1, true, 140, 4, 11, {20, 30, 40, 50}},
      {"um só mês não desconsidera", 23, {50}, 12, -1, true, 50, 1, 12, {50}},
      {"026 com menor fora dos maiores", 26, DozeMeses(), 6, -1, true, 5700, 11, 5,
       {700, 800, 900, 1000, 1100, 1200}},
      {"049 com menor zerado descartado", 49, {0, 150, 90, 200}, 12, -1, true, 350, 2, 11, {150, 200}},
  };
  for (const auto& k : casos) {
    TCenarioMedia s(k.proced);
    if (k.considMedia >= 0) s.Excecao({1, k.considMedia, {{int(k.valores.size()), k.maior, 12}}});
    s.proc.FDesconsMenorValor = k.desconsMenor;
    Reduzir(s, k.valores, k.maior);
    EXPECT_DOUBLE_EQ(s.proc.TotalMed(), k.total) << k.nome;
    EXPECT_EQ(s.proc.DivisorEncontrado(), k.divisor) << k.nome;
    EXPECT_EQ(s.proc.FMaior, k.maiorFinal) << k.nome;
    EXPECT_EQ(Contados(*s.proc.FVetMedia), k.contados) << k.nome;
  }
}

TEST(MediasVetor, DezMesesComMaiorDozeNaoOrdenaOVetor) {
  TCenarioMedia s;
  Reduzir(s, {5, 3, 9}, 12);
  EXPECT_EQ(Ordem(*s.proc.FVetMedia), (std::vector<double>{5, 3, 9}));
}

TEST(MediasVetor, RescisaoUltimoMesOuMaiorPrefereOsMesesAnteriores) {
  struct Caso {
    double mesRescisao;
    bool anterioresVencem;
  };
  for (const Caso k : {Caso{300, true}, Caso{1000, true}, Caso{1700, false}}) {
    TCenarioMedia s(25, "05.13.01.01", {{6, 6}, {8, 6}, {91, 3}});
    s.c.FCodigoTipoCalc = tncfRescisao;
    s.c.SetUtilMemCalc(true);
    s.proc.BasePack()._SetEstruturaEvento("05.13.01.01");
    s.proc.RangeSindicato(100);
    s.proc.CarregarDadosMedia();
    s.proc.LimparVetorMedia();
    s.proc.FMaior = 6;
    s.proc.FMesesMedia = 6;
    s.proc.FDivisorEncontrado = 6;
    for (int i = 0; i < 6; ++i)
      s.proc.FVetMedia->Add(std::make_unique<TDadosMedia>(pl::EncodeDate(2023, 9 + i / 4, 1 + i), i + 1, 0,
                                                          i % 2 ? 900.0 : 1100.0));
    s.proc.ClonarVetorMedia();
    s.proc.FMaiorTmp = 6;
    s.proc.FDivisorTmp = 6;
    // The current month of the termination: period code 0.
    s.proc.FVetMedia->Add(std::make_unique<TDadosMedia>(s.c.FCompet, 0, 0, k.mesRescisao));
    s.proc.FDivisorEncontrado = 7;
    s.proc.FMaior = 7;
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    const int pai = m.AddMemCalc(0, "Cabeçalho", 0, 0, 0);
    s.proc.AIdMemCalc = m.AddMemCalc(0, "Rescisão", k.mesRescisao, 1, pai);
    s.proc.ProcessaVetorMedia(pl::tnMCTpValor, 1);
    if (k.anterioresVencem) {
      EXPECT_DOUBLE_EQ(s.proc.TotalMed(), 6000) << k.mesRescisao;
      EXPECT_EQ(s.proc.DivisorEncontrado(), 6);
      EXPECT_EQ(s.proc.FMaior, 6);
      EXPECT_EQ(m.Linha(s.proc.AIdMemCalc), nullptr);
      for (int i = 0; i < s.proc.FVetMedia->Count(); ++i)
        EXPECT_EQ((*s.proc.FVetMedia)[i].Utilizado, (*s.proc.FVetMedia)[i].CodigoPerCalculo != 0);
    } else {
      EXPECT_DOUBLE_EQ(s.proc.TotalMed(), 7700) << k.mesRescisao;
      EXPECT_EQ(s.proc.DivisorEncontrado(), 7);
      EXPECT_NE(m.Linha(s.proc.AIdMemCalc), nullptr);
    }
  }
}

TEST(MediasVetor, MesRetiradoPerdeSuasLinhasDeMemoria) {
  TCenarioMedia s(49);
  s.c.SetUtilMemCalc(true);
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  s.proc.LimparVetorMedia();
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int pai = m.AddMemCalc(0, "Cabeçalho", 0, 0, 0);
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    const pl::TDateTime mes = pl::EncodeDate(2023, 1 + i, 1);
    s.proc.FVetMedia->Add(std::make_unique<TDadosMedia>(mes, i + 1, 0, i == 1 ? 0.0 : 100.0));
    ids.push_back(m.AddMemCalc(0, "Mês", 0, 1, pai));
    s.proc.RegistrarIdMemCalcMes(mes, ids.back());
  }
  s.proc.FDivisorEncontrado = 3;
  s.proc.FMaior = 12;
  s.proc.ProcessaVetorMedia(pl::tnMCTpValor, 1);
  EXPECT_NE(m.Linha(ids[0]), nullptr);
  EXPECT_EQ(m.Linha(ids[1]), nullptr);
  EXPECT_NE(m.Linha(ids[2]), nullptr);
  EXPECT_EQ(s.proc.DivisorEncontrado(), 2);
}

// ---- Currency correction -------------------------------------------------------------------

namespace {

void Cotacoes(TCenarioMedia& s, const std::vector<std::tuple<int, pl::TDateTime, double>>& linhas) {
  std::vector<std::vector<pl::Variant>> l;
  for (auto [moeda, data, valor] : linhas) l.push_back({moeda, D(data), valor, "Indexador"});
  s.c.FcurCotacao = Cursor(
      {{"CODIGOMOEDA"}, {"DATACOTACAO", pl::ftDate}, {"VALORCOTACAO", pl::ftFloat}, {"NOMESINGULAR", pl::ftString}}, l,
      "CODIGOMOEDA;DATACOTACAO");
}

// The calculated-events cursor standing on a row of the month.
void LinhaCalculada(TCenarioMedia& s, pl::TDateTime compet, int evento = 200, int perCalc = 1) {
  s.c.FcurCalculoEvento =
      Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate}, {"CodigoPerCalculo"},
              {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}},
             {{"01.01.01.04", evento, D(compet), perCalc, 0.0, 0.0, 0.0}});
}

double Acumulado(TCenarioMedia& s, int regra, pl::TDateTime fim) {
  s.proc.SetCodigoMoeda(3);
  s.proc.SetDiaConversao(regra);
  s.proc.FCompetFinal = fim;
  return s.proc.CalcularCotacaoAcum();
}

}  // namespace

TEST(MediasCotacao, FatorAcumuladoPorRegra) {
  TCenarioMedia s;
  Cotacoes(s, {{3, pl::EncodeDate(2024, 1, 1), 0.01},
               {3, pl::EncodeDate(2024, 2, 1), 0.02},
               {3, pl::EncodeDate(2024, 3, 1), 0.015},
               {4, pl::EncodeDate(2024, 4, 1), 0.5}});
  LinhaCalculada(s, pl::EncodeDate(2024, 1, 1));
  EXPECT_DOUBLE_EQ(Acumulado(s, 5, pl::EncodeDate(2024, 2, 1)), 1.01);
  EXPECT_DOUBLE_EQ(Acumulado(s, 5, pl::EncodeDate(2024, 3, 1)), 1.0302);
  EXPECT_DOUBLE_EQ(Acumulado(s, 5, pl::EncodeDate(2024, 4, 1)), 1.0457);
  EXPECT_DOUBLE_EQ(Acumulado(s, 5, pl::EncodeDate(2024, 6, 1)), 1.0457);  // months without rows stay out
  EXPECT_DOUBLE_EQ(Acumulado(s, 4, pl::EncodeDate(2024, 4, 1)), 1.045);
  EXPECT_DOUBLE_EQ(Acumulado(s, 3, pl::EncodeDate(2024, 4, 1)), 1);
  LinhaCalculada(s, pl::EncodeDate(2024, 3, 1));  // the last month of the window
  EXPECT_DOUBLE_EQ(Acumulado(s, 5, pl::EncodeDate(2024, 4, 1)), 1.015);
}

TEST(MediasCotacao, RegraSeisNaoDeixaOFatorAbaixoDeUm) {
  TCenarioMedia s;
  s.c.FCompet = pl::EncodeDate(2024, 4, 1);
  Cotacoes(s, {{3, pl::EncodeDate(2024, 2, 1), -2}, {3, pl::EncodeDate(2024, 3, 1), 1}});
  LinhaCalculada(s, pl::EncodeDate(2024, 2, 1));
  EXPECT_DOUBLE_EQ(Acumulado(s, 6, 0), 1);
  Cotacoes(s, {{3, pl::EncodeDate(2024, 2, 1), 2}, {3, pl::EncodeDate(2024, 3, 1), 1}});
  EXPECT_DOUBLE_EQ(Acumulado(s, 6, 0), 1.0302);
}

TEST(MediasCotacao, CotacaoZeroPedeParaAbortarENaoEntraNoFator) {
  TCenarioMedia s;
  pl::TnAviso aviso;
  s.c.FGerenteAviso = &aviso;
  Cotacoes(s, {{3, pl::EncodeDate(2024, 1, 1), 0.01}, {3, pl::EncodeDate(2024, 2, 1), 0}});
  LinhaCalculada(s, pl::EncodeDate(2024, 1, 1));
  EXPECT_DOUBLE_EQ(Acumulado(s, 5, pl::EncodeDate(2024, 3, 1)), 1.01);
  EXPECT_TRUE(aviso.GetAbortarComErro());
}

TEST(MediasCotacao, CotacaoUnicaPorRegra) {
  TCenarioMedia s;
  s.c.FDataPgto = pl::EncodeDate(2024, 4, 5);
  Cotacoes(s, {{3, pl::EncodeDate(2024, 2, 20), 4.5},
               {3, pl::EncodeDate(2024, 3, 31), 5.0},
               {3, pl::EncodeDate(2024, 4, 2), 5.5},
               {7, pl::EncodeDate(2024, 1, 1), 9.0}});
  struct Caso {
    int moeda, regra;
    double esperado;
  };
  const Caso casos[] = {{0, 1, 1}, {3, 1, 4.5}, {3, 2, 5.0}, {3, 3, 5.5}, {3, 4, 1}, {7, 1, 9.0}, {8, 1, 1}};
  for (const auto& k : casos) {
    s.proc.SetDiaConversao(k.regra);
    EXPECT_DOUBLE_EQ(s.proc.ValorCotacao(k.moeda), k.esperado) << k.moeda << " " << k.regra;
  }
  // With vacations the receipt's dates count.
  s.c.FTemFerias = true;
  auto r = std::make_unique<TDadosFerias>();
  r->DataInicialFerias = pl::EncodeDate(2024, 3, 2);
  r->DiasFerias = 30;
  s.c.FDadosFeriasRecibo.push_back(std::move(r));
  s.proc.SetDiaConversao(2);
  EXPECT_DOUBLE_EQ(s.proc.ValorCotacao(3), 5.0);  // last day 31 March
}

// ---- Lost twelfths ---------------------------------------------------------------------------

namespace {

struct TAfast {
  pl::TDateTime inicio, termino;
  int diasLicMedica;
  std::string tipoSit = "03";
};

void Afastamentos(TCenarioMedia& s, const std::vector<TAfast>& a) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& x : a)
    l.push_back({1, 7, D(x.inicio), x.termino ? D(x.termino) : pl::Variant(), x.diasLicMedica, x.tipoSit, "0", "0",
                 "1"});
  s.c.FcurAfastTempoServ =
      Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAAFAST", pl::ftDate}, {"DATATERMINO", pl::ftDate},
              {"DIASLICMEDICA"}, {"TIPOSIT", pl::ftString}, {"TEMPOSERVICO", pl::ftString},
              {"AVOSUP15DIAS13", pl::ftString}, {"CONSIDERAAVO13MEDIA", pl::ftString}},
             l, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
}

void Reducoes(TCenarioMedia& s, const std::vector<std::pair<pl::TDateTime, pl::TDateTime>>& r,
              const std::string& considera) {
  std::vector<std::vector<pl::Variant>> l;
  for (auto [i, f] : r) l.push_back({1, 7, D(i), D(f)});
  s.c.FcurMediasReducao = Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"DATAFINAL", pl::ftDate}}, l,
      "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  s.c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"CONSIDERAREDUCAO13MEDIA", pl::ftString}}, {{1, considera}});
}

}  // namespace

TEST(MediasPerdaAvos, MesesPerdidosPorAfastamentoOuReducao) {
  struct Caso {
    const char* nome;
    int tipoCalc;
    pl::TDateTime compet;
    std::string estrutura;
    int minimo;  // union column 82
    std::vector<TAfast> afast;
    std::vector<std::pair<pl::TDateTime, pl::TDateTime>> reducoes;
    std::string consideraReducao;
    std::vector<pl::TDateTime> perdidos;
  };
  const pl::TDateTime out1 = pl::EncodeDate(2023, 10, 1);
  const Caso casos[] = {
      {"licença até o dia 20, mínimo 15", 21, pl::EncodeDate(2023, 12, 1), "05.12.07.01", 15,
       {{out1, pl::EncodeDate(2023, 10, 20), 15}}, {}, "1", {}},
      {"licença até o dia 31, mínimo 15", 21, pl::EncodeDate(2023, 12, 1), "05.12.07.01", 15,
       {{out1, pl::EncodeDate(2023, 10, 31), 15}}, {}, "1", {}},
      {"licença até o dia 31, mínimo 16", 21, pl::EncodeDate(2023, 12, 1), "05.12.07.01", 16,
       {{out1, pl::EncodeDate(2023, 10, 31), 15}}, {}, "1", {out1}},
      {"licença sem término", 21, pl::EncodeDate(2023, 12, 1), "05.12.07.01", 16,
       {{out1, 0, 15}}, {}, "1", {out1, pl::EncodeDate(2023, 11, 1), pl::EncodeDate(2023, 12, 1)}},
      {"estrutura que não é média do 13º", 21, pl::EncodeDate(2023, 12, 1), "01.01.01.01", 16,
       {{out1, pl::EncodeDate(2023, 10, 31), 15}}, {}, "1", {}},
      // A month's own days of work, as its twelfth counts them: February of
      // 2023 (28 days) with 14 days of leave keeps 14 and leaves the average,
      // with 13 it keeps 15.
      {"fevereiro com 14 dias de licença", 21, pl::EncodeDate(2023, 12, 1), "05.12.07.01", 15,
       {{pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2023, 2, 14), 0}}, {}, "1", {pl::EncodeDate(2023, 2, 1)}},
      {"fevereiro com 13 dias de licença", 21, pl::EncodeDate(2023, 12, 1), "05.12.07.01", 15,
       {{pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2023, 2, 13), 0}}, {}, "1", {}},
      {"fevereiro inteiro em redução", 21, pl::EncodeDate(2023, 12, 1), "04.01.01.01", 15, {},
       {{pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2023, 2, 28)}}, "0", {pl::EncodeDate(2023, 2, 1)}},
      {"redução que a empresa não considera", 21, pl::EncodeDate(2023, 12, 1), "04.01.01.01", 15, {},
       {{pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2023, 2, 28)}}, "1", {}},
      {"mensal de novembro", 1, pl::EncodeDate(2023, 11, 1), "04.01.01.01", 15, {},
       {{pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2023, 2, 28)}}, "0", {}},
      {"férias", 50, pl::EncodeDate(2023, 11, 1), "03.01.01.01", 15, {},
       {{pl::EncodeDate(2023, 2, 1), pl::EncodeDate(2023, 2, 28)}}, "0", {pl::EncodeDate(2023, 2, 1)}},
  };
  for (const auto& k : casos) {
    TCenarioMedia s(25, k.estrutura, {{6, 12}, {8, 12}, {82, k.minimo}});
    s.c.FCodigoTipoCalc = std::uint8_t(k.tipoCalc);
    s.c.FCompet = k.compet;
    s.proc.BasePack()._SetEstruturaEvento(k.estrutura);
    Afastamentos(s, k.afast);
    Reducoes(s, k.reducoes, k.consideraReducao);
    s.proc.RangeSindicato(100);
    s.proc.CarregarDadosMedia();
    s.proc.FDivisorEncontrado = 0;
    const auto& lista = s.proc.CalcularPerdaDeAvosReducaoSuspensao(pl::EncodeDate(2023, 1, 1), pl::EncodeDate(2024, 1, 1));
    EXPECT_EQ(lista, k.perdidos) << k.nome;
    const int n = int(k.perdidos.size());
    EXPECT_EQ(s.proc.MesesMedia(), 12 - n) << k.nome;
    EXPECT_EQ(s.proc.DivisorEncontrado(), -n) << k.nome;
    EXPECT_EQ(s.proc.Maior(), n ? 12 - n : 12) << k.nome;
    for (pl::TDateTime d : k.perdidos) EXPECT_TRUE(s.proc.MesPerdeuAvos(pl::IncDay(d, 10))) << k.nome;
  }
}

// ---- Memory texts ------------------------------------------------------------------------------

namespace {
std::vector<std::string> Textos(int pai) {
  std::vector<std::string> r;
  for (int id : pl::MemCalc()->Filhos(pai)) r.push_back(pl::MemCalc()->Linha(id)->Texto);
  return r;
}
}  // namespace

TEST(MediasMemoria, CabecalhoLinhasDosMesesTotalEMedia) {
  TCenarioMedia s(23, "05.13.01.01");
  s.c.SetUtilMemCalc(true);
  s.c.FCodigoTipoCalc = tncfRescisaoCompl;
  s.c.FDataDemFunc = pl::EncodeDate(2021, 3, 10);
  s.c.FcurEventoBase = teste_procedimento::CursorBase({{100, 1, 200, 61, 23}});
  s.proc.FCompetInicial = pl::EncodeDate(2020, 9, 1);
  s.proc.FCompetFinal = pl::EncodeDate(2021, 3, 1);
  s.proc.FDivisorEncontrado = 6;
  s.proc.FMesesMedia = 6;
  s.proc.FMaior = 6;
  EXPECT_EQ(s.proc.MCVlrPerCalc(10, pl::tnMCTpHora), -1);  // no heading yet
  s.proc.MCInfoInicial(200, 61, s.c.FCompet);
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int h = m.IdCabecalhoMedia;
  EXPECT_EQ(m.Linha(h)->Texto, "200 - Horas extras");
  EXPECT_EQ(Textos(h), (std::vector<std::string>{"Período Utilizado: 01/09/2020 à 01/03/2021",
                                                 "Divisor Encontrado: ", "Maiores Média: ", "Meses Média: "}));
  s.proc.MCInfoInicial(200, 61, s.c.FCompet);  // same event and competence: no new heading
  EXPECT_EQ(m.IdCabecalhoMedia, h);

  LinhaCalculada(s, pl::EncodeDate(2021, 3, 1), 200, 0);
  const int rescisao = s.proc.MCVlrPerCalc(600, pl::tnMCTpHora);
  EXPECT_EQ(m.Linha(rescisao)->Texto, "Rescisão, Compet: 03/2021");
  LinhaCalculada(s, pl::EncodeDate(2021, 1, 1), 200, 42);
  EXPECT_EQ(m.Linha(s.proc.MCVlrPerCalc(600, pl::tnMCTpHora, "extra"))->Texto, "Per Calc: 42, Compet: 01/2021 (extra)");
  s.c.FCodigoPerCalc = 77;
  EXPECT_EQ(m.Linha(s.proc.MCVlrPerCalcAtual(1, pl::tnMCTpValor))->Texto,
            "Per Calc: 77 - Complementar, Compet: 03/2024");

  s.proc.MCMediaPerCalc(1234.6, -1234.6 / 6, -1, pl::tnMCTpHora);
  const auto filhos = m.Filhos(h);
  const auto* calculo = m.Linha(filhos.back());
  EXPECT_EQ(calculo->Texto, "Cálculo: (20:35 / 6) * -1");
  EXPECT_DOUBLE_EQ(m.Linha(h)->Valor, -1234.6 / 6);
  EXPECT_EQ(m.Linha(h)->TpVlr, pl::tnMCTpHora);
  EXPECT_EQ(m.Linha(filhos[filhos.size() - 2])->Texto, "Fórmula: (Total / Divisor (Nº Meses)) * Sinal");

  s.proc.MCInfoInicial(201, 61, s.c.FCompet);  // another base event: a new heading
  EXPECT_NE(m.IdCabecalhoMedia, h);
}

TEST(MediasMemoria, TextosDaReferencia) {
  struct Caso {
    int tipo;
    int dividir13;
    int auxMatern;
    std::string formula;
    pl::TnTipoMemCalculoTpVlr tpVlr;
  };
  const Caso casos[] = {
      {13, 12, 0, "(Base Calc Méd Hr/ Meses ou Dias Ano / 30 * Dias Lic Mat)", pl::tnMCTpHora},
      {13, 365, 0, "(Base Calc Méd Hr/ Meses ou Dias Ano  * Dias Lic Mat)", pl::tnMCTpHora},
      {4, 12, 1, "(Avos 13º + Avos 13º Lic Mat)", pl::tnMCTpValor},
      {4, 12, 0, "(Avos 13º)", pl::tnMCTpValor},
      {2, 12, 0, "(Hrs Diurnas + Hrs Noturnas)", pl::tnMCTpHora},
  };
  for (const auto& k : casos) {
    TCenarioMedia s;
    s.c.FAuxMatern = k.auxMatern;
    s.proc.SetDividir13(k.dividir13);
    s.proc.BasePack().FPegarAvosCalculado = [] {
      TInformAvos a;
      a.Avos13 = 7;
      a.Avos13LicMat = 2;
      return a;
    };
    s.proc.FHorasDiurnas = 90;
    s.proc.FHorasNoturnas = 30;
    s.proc.SetFormulaRefer(k.tipo);
    s.proc.SetCalculoRefer(k.tipo);
    EXPECT_EQ(s.proc.GetFormulaRefer(), k.formula) << k.tipo;
    EXPECT_EQ(s.proc.GetTpVlrRefer(), k.tpVlr) << k.tipo;
    if (k.tipo == 4) { EXPECT_EQ(s.proc.GetCalculoRefer(), k.auxMatern ? "(7 + 2)" : "(7)"); }
    if (k.tipo == 2) { EXPECT_EQ(s.proc.GetCalculoRefer(), "(01:30 + 00:30)"); }
  }
}

TEST(MediasMemoria, TextosDaMediaProporcional) {
  TCenarioMedia s(25, "01.01.01.01", {{12, 40}});
  s.proc.SetTotalValoresMedia(1200);
  s.proc.SetValorMediaProp(100);
  s.proc.SetDividir13(12);
  s.proc.SetFormulaMedProp(3);
  s.proc.SetCalculoMedProp(3);
  EXPECT_EQ(s.proc.FormulaMedProp(), "(Base Calc Vlrs / Meses ou Dias Ano / 30 )");
  EXPECT_EQ(s.proc.CalculoMedProp(), "(1200 / 12 / 30)");
  s.proc.SetCalculoMedProp(1);
  EXPECT_EQ(s.proc.CalculoMedProp(), "1200 * 40 / 100 / 12");
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.IdValor = m.AddMemCalc(100, "Valor", 0, 0, 0);
  s.proc.MCMediaProp(8.33);
  const auto filhos = m.Filhos(m.IdValor);
  ASSERT_EQ(filhos.size(), 1u);
  EXPECT_EQ(Textos(filhos[0]), (std::vector<std::string>{"Fórmula: (Base Calc Vlrs / Meses ou Dias Ano / 30 )",
                                                         "Cálculo: 1200 * 40 / 100 / 12"}));
}

TEST(MediasPerdaAvos, MaisMesesPerdidosQueOsConfiguradosNaoContamNada) {
  // Twelve months lost for an average of 6 months and 3 greatest: the counts
  // stop at zero and the closed average is 0, not a wrapped byte.
  TCenarioMedia s(25, "04.01.01.01", {{6, 6}, {8, 3}, {82, 15}});
  s.c.FCodigoTipoCalc = tncfDecTerSal;
  s.proc.BasePack()._SetEstruturaEvento("04.01.01.01");
  Reducoes(s, {{pl::EncodeDate(2023, 1, 1), pl::EncodeDate(2023, 12, 31)}}, "0");
  s.proc.RangeSindicato(100);
  s.proc.CarregarDadosMedia();
  s.proc.FDivisorEncontrado = 6;
  EXPECT_EQ(s.proc.CalcularPerdaDeAvosReducaoSuspensao(pl::EncodeDate(2023, 1, 1), pl::EncodeDate(2024, 1, 1)).size(),
            12u);
  EXPECT_EQ(s.proc.MesesMedia(), 0);
  EXPECT_EQ(s.proc.Maior(), 0);
  EXPECT_EQ(s.proc.DivisorEncontrado(), -6);
  s.proc.FVetMedia = std::make_unique<TnListaDadosMedia>();
  s.proc.FVetMedia->Add(std::make_unique<TDadosMedia>(pl::EncodeDate(2023, 5, 1), 1, 0, 500));
  s.proc.ProcessaVetorMedia(pl::tnMCTpValor, 1);
  EXPECT_DOUBLE_EQ(s.proc.TotalMed(), 0);
  s.proc.SetarValorVetorMedia(100, 200, 61, 500);
  EXPECT_EQ(s.proc.Divisor(), 0);
  EXPECT_DOUBLE_EQ(s.proc.MediasCalculadas().at(0)->Valor, 0);
}
