// Which recording an employee goes to, the multiple-employment guard and the
// twelfths of event 5043 before recording.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Notes which of the recordings built so far the dispatch chose; the others
// still raise.
class TCalculoGravacao : public TmoxOCalculo {
 public:
  std::string gravacao;
  void GravarNormal(TnIntegrando) override { gravacao = "GravarNormal"; }
  void GravarFerias() override { gravacao = "GravarFerias"; }
  void GravarIntermitente() override { gravacao = "GravarIntermitente"; }
  void GravarResilicao() override { gravacao = "GravarResilicao"; }
};

// The recording reached: the one noted, or the member of the message raised.
std::string Mensagem(TCalculoGravacao& calc, TnIntegrando integrando = tiNenhum) {
  calc.gravacao.clear();
  try {
    calc.GravarCalculo(integrando);
  } catch (const pl::Exception& e) {
    return e.what();
  }
  return calc.gravacao;
}

std::string Esperado(const std::string& gravacao) {
  // The termination recording writes nothing in the pass without processes.
  if (gravacao == "GravarRescisao") return "";
  if (gravacao == "GravarNormal" || gravacao == "GravarFerias" || gravacao == "GravarIntermitente" ||
      gravacao == "GravarResilicao")
    return gravacao;
  return "TmoxOCalculo." + gravacao + ": não disponível ainda";
}

struct CasoDespacho {
  int tipo;
  bool reciboFeriasResc;
  bool resilicao;
  const char* gravacao;
};

TEST(GravacaoCalculo, CadaTipoDeCalculoVaiParaASuaGravacao) {
  const CasoDespacho casos[] = {
      {1, false, false, "GravarNormal"},       {8, false, false, "GravarNormal"},
      {41, false, false, "GravarNormal"},      {42, false, false, "GravarNormal"},
      {40, false, false, "GravarIntermitente"}, {50, false, false, "GravarFerias"},
      {52, false, false, "GravarFerias"},      {60, false, false, "GravarRescisao"},
      {61, false, false, "GravarRescisao"},    {60, true, false, "GravarFerias"},
      {60, false, true, "GravarResilicao"},    {40, false, true, "GravarResilicao"},
  };
  for (const auto& caso : casos) {
    TCalculoGravacao calc;
    auto& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FCalculandoReciboFeriasResc = caso.reciboFeriasResc;
    c.FCalculandoResilicao = caso.resilicao;
    calc.FInsPensaoJud = calc.FInsPlanoSaude = true;
    EXPECT_EQ(Mensagem(calc), Esperado(caso.gravacao)) << caso.tipo;
    EXPECT_FALSE(calc.FInsPensaoJud);
    EXPECT_FALSE(calc.FInsPlanoSaude);
  }
}

TEST(GravacaoCalculo, VariosVinculosForaDaPassagemPropriaNaoGravaNada) {
  TCalculoGravacao calc;
  auto& c = calc.Container();
  c.FCodigoTipoCalc = tncfNormal;
  c.FTemMultiploVinculo = true;
  EXPECT_EQ(Mensagem(calc), "");  // nothing recorded, nothing raised
  // In the multiple-employment pass the employee is recorded.
  c.FCalculandoMultiploVinculo = true;
  EXPECT_EQ(Mensagem(calc), "GravarNormal");
  // An agreement payroll of a company outside the selection is not.
  c.FCodigoTipoCalc = tncfFolhaDissidioColet;
  c.FCodigoEmpresa = 3;
  c.FEmpresas = "1;2";
  EXPECT_EQ(Mensagem(calc), "");
  c.FEmpresas = "1;3";
  EXPECT_EQ(Mensagem(calc), "GravarNormal");
}

struct Caso5043 {
  const char* nome;
  int tipo;
  bool processos;
  TnIntegrando integrando;
  int categoria;
  double valor;
  double referencia;  // expected
  double base;        // expected
};

TEST(GravacaoCalculo, AvosDoEvento5043) {
  // Twelfths from January to April (4 months), one of them of maternity
  // leave; competence March.
  const double avosJanAbr = 1 + 2 + 4 + 8;
  const double marco = 4;
  const Caso5043 casos[] = {
      {"mensal com processos", 1, true, tiNenhum, 101, 500, 4, avosJanAbr},
      {"valor zero mantém", 1, true, tiNenhum, 101, 0, 9, 99},
      {"sem processos mantém", 1, false, tiNenhum, 101, 500, 9, 99},
      {"13º integral sem processos", 21, false, tiNenhum, 101, 500, 4, avosJanAbr},
      {"integração mantém", 1, true, tiRescisao, 101, 500, 9, 99},
      {"adiantamento não se aplica", 8, true, tiNenhum, 101, 500, 9, 99},
      {"Verde Amarelo mensal", 1, true, tiNenhum, 108, 500, 1, marco},
      {"Verde Amarelo 107 mensal", 1, true, tiNenhum, 107, 500, 1, marco},
      {"Verde Amarelo na rescisão", 60, true, tiNenhum, 108, 500, 4, avosJanAbr},
  };
  for (const auto& caso : casos) {
    TCalculoContainer c;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FCalculoComProcessos = caso.processos;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FAvos13 = 3;
    c.FAvos13LicMat = 1;
    c.FCompetenciaAvos13 = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    auto ev = std::make_unique<TDadosEvento>(5043);
    ev->Valor = caso.valor;
    ev->Referencia = 9;
    ev->Base = 99;
    TDadosEvento* p = ev.get();
    c.FEventoCalculado.push_back(std::move(ev));
    AjustarEvento5043(c, caso.integrando, caso.categoria);
    EXPECT_DOUBLE_EQ(p->Referencia, caso.referencia) << caso.nome;
    EXPECT_DOUBLE_EQ(p->Base, caso.base) << caso.nome;
  }
}

TEST(GravacaoCalculo, MesesDaCompetenciaEmAvos) {
  EXPECT_EQ(PegarCompetAvo(pl::EncodeDate(2024, 12, 1)),
            (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(ConverterCompetParaAvosEmDouble(PegarCompetAvo(pl::EncodeDate(2024, 1, 15))), 1);
  EXPECT_DOUBLE_EQ(ConverterCompetParaAvosEmDouble(std::vector<std::uint16_t>(12, 1)), 4095);
}

TEST(GravacaoCalculo, MemoriaNaoGravaEmSimulacaoNemProvisao) {
  TCalculoContainer c;
  TDadosFaixaINSS f;
  f.Create(0, 1412.00, 7.5, 1000, 1000, 75.0, 1, "Faixa 1");
  c.FListaFaixaINSS[5001] = {f};
  pl::TCommandInsert bloco("MEMORIACALCULO", kColunasMemoriaCalculo);
  c.FSimulado = tsCalMedia;
  GravarMemoriaCalculo(c, bloco, 5001, 0);
  EXPECT_EQ(bloco.Count(), 0);
  c.FSimulado = tsNenhum;
  c.FCalculandoProvisao = true;
  GravarMemoriaCalculo(c, bloco, 5001, 0);
  EXPECT_EQ(bloco.Count(), 0);
}

struct CasoEnvelope {
  const char* nome;
  int tipo;
  TnIntegrando integrando;
  double v5020, v5021, v5022, outros13;  // outros13: event of structure "04.06.01.03"
  bool integracaoDissidio;
  const char* esperado;
};

TEST(GravacaoCalculo, EnvelopeEmitido) {
  const CasoEnvelope casos[] = {
      {"mensal com líquido", 1, tiNenhum, 0, 100, 0, 0, false, "1"},
      {"mensal líquido zero", 1, tiNenhum, 0, 0, 0, 0, false, "0"},
      {"mensal usa 5022 quando 5021 é zero", 1, tiNenhum, 0, 0, 30, 0, false, "1"},
      {"5021 negativo não olha 5022", 1, tiNenhum, 0, -5, 30, 0, false, "0"},
      {"integração intermitente", 1, tiIntermitente, 0, 100, 0, 0, false, "0"},
      {"integração rescisão", 1, tiRescisao, 0, 100, 0, 0, false, "0"},
      {"integração resilição", 1, tiResilicao, 0, 100, 0, 0, false, "0"},
      {"adiantamento 13º líquido zero com outros eventos", 20, tiNenhum, 0, 0, 0, 40, false, "1"},
      {"adiantamento 13º com 5020", 20, tiNenhum, 10, 0, 0, 0, false, "1"},
      {"adiantamento 13º sem nada", 20, tiNenhum, 0, 100, 0, 0, false, "0"},
      {"complementar com rescisão no dissídio", 7, tiNenhum, 0, 100, 0, 0, true, "0"},
      {"complementar sem rescisão no dissídio", 7, tiNenhum, 0, 100, 0, 0, false, "1"},
  };
  for (const auto& caso : casos) {
    TCalculoContainer c;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    auto add = [&](int codigo, double valor, const char* estrut) {
      auto ev = std::make_unique<TDadosEvento>(codigo);
      ev->Valor = valor;
      ev->CodigoEstrut = estrut;
      c.FEventoCalculado.push_back(std::move(ev));
    };
    if (caso.outros13 != 0) add(300, caso.outros13, "04.06.01.03");
    if (caso.v5020 != 0) add(5020, caso.v5020, "");
    add(5021, caso.v5021, "");
    add(5022, caso.v5022, "");
    EXPECT_EQ(EmiteEnvelope(c, caso.integrando, caso.integracaoDissidio), caso.esperado) << caso.nome;
  }
}

TEST(GravacaoCalculo, ValorDaParcelaPelaData) {
  const std::map<int, double> valores{{static_cast<int>(pl::EncodeDate(2024, 3, 10)), 12.5}};
  EXPECT_DOUBLE_EQ(PegarValorParcela(valores, pl::EncodeDate(2024, 3, 10)), 12.5);
  EXPECT_DOUBLE_EQ(PegarValorParcela(valores, pl::EncodeDate(2024, 3, 11)), 0);
}

TEST(GravacaoCalculo, EventosQueNaoSeGravam) {
  struct Caso {
    int codigo;
    double valor;
    double valorEsperado;
    bool gravarEsperado;
  };
  const Caso casos[] = {
      {5080, -10, 0, false}, {5081, -0.01, 0, false}, {5082, -3, 0, false}, {5041, -1, 0, false},
      {5043, -2, 0, false},  {5080, 10, 10, true},    {5040, -5, -5, true}, {5083, -5, -5, true},
      {12000, 50, 50, false}, {13971, 0, 0, false},   {11999, 50, 50, true},
  };
  for (const auto& caso : casos) {
    TDadosEvento ev(caso.codigo);
    ev.Valor = caso.valor;
    ev.Gravar = true;
    AjustarEventoAntesGravar(ev);
    EXPECT_DOUBLE_EQ(ev.Valor, caso.valorEsperado) << caso.codigo;
    EXPECT_EQ(ev.Gravar, caso.gravarEsperado) << caso.codigo;
  }
}

TEST(GravacaoCalculo, BlocoDasPartesPorTipoDeAula) {
  TCalculoContainer c;
  const std::pair<int, TnBlocoTipoAula> tipos[] = {
      {1, TnBlocoTipoAula::Normal},        {41, TnBlocoTipoAula::Intermitente}, {40, TnBlocoTipoAula::Intermitente},
      {50, TnBlocoTipoAula::Ferias},       {52, TnBlocoTipoAula::Ferias},       {60, TnBlocoTipoAula::Rescisao},
      {61, TnBlocoTipoAula::Rescisao},
  };
  for (const auto& [tipo, bloco] : tipos) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_EQ(EscolherBlocoTipoAula(c), bloco) << tipo;
  }
  c.FCodigoTipoCalc = 60;
  c.FCalculandoReciboFeriasResc = true;
  EXPECT_EQ(EscolherBlocoTipoAula(c), TnBlocoTipoAula::Ferias);
  c.FCalculandoResilicao = true;
  EXPECT_EQ(EscolherBlocoTipoAula(c), TnBlocoTipoAula::Resilicao);
}

TEST(GravacaoCalculo, SequenciaDoRateioPorEvento) {
  // Shares of events 10, 10, 20, 10: sequences 1, 2, 1, 1.
  int seq = 0, anterior = 0;
  std::vector<int> seqs;
  for (int evento : {10, 10, 20, 10}) {
    seq = ProximaSeqRateio(seq, anterior, evento);
    anterior = evento;
    seqs.push_back(seq);
  }
  EXPECT_EQ(seqs, (std::vector<int>{1, 2, 1, 1}));
}

TEST(GravacaoCalculo, LinhaDoPeriodoUmaVezComProcessos) {
  TCalculoContainer c;
  c.FCodigoTipoCalc = 1;
  c.FEmpresaTemProcessos = true;
  c.FCalculoComProcessos = false;
  EXPECT_FALSE(PularFuncPerCalculo(c, tiNenhum));  // the pass without processes writes it
  c.FCalculoComProcessos = true;
  for (int tipo : {1, 5, 6, 7, 21}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_TRUE(PularFuncPerCalculo(c, tiNenhum)) << tipo;
    EXPECT_TRUE(PularFuncPerCalculo(c, tiRescisao)) << tipo;
    EXPECT_TRUE(PularFuncPerCalculo(c, tiIntermitente)) << tipo;
    EXPECT_FALSE(PularFuncPerCalculo(c, tiResilicao)) << tipo;
  }
  for (int tipo : {8, 20, 41}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_FALSE(PularFuncPerCalculo(c, tiNenhum)) << tipo;  // run with processes only
  }
  c.FCodigoTipoCalc = 1;
  c.FEmpresaTemProcessos = false;
  EXPECT_FALSE(PularFuncPerCalculo(c, tiNenhum));
}

}  // namespace
