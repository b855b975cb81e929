// The shared writer of the fixed-width bank files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace {

namespace fs = std::filesystem;
using K = TnTipoCampo;

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", 40,
                                   {{1, 3, K::Numero, "Banco"},
                                    {4, 4, K::Literal, "Tipo", "3"},
                                    {5, 9, K::Numero, "Agencia"},
                                    {10, 21, K::Credito, "Valor"},
                                    {22, 23, K::Codigo, "Digito"},
                                    {24, 33, K::Texto, "Nome"},
                                    {34, 36, K::Zeros, "Zeros"},
                                    {37, 40, K::Data, "Dia", "ddmm"}});
  return r;
}

class ArquivoLeiaute : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/leiaute.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    fs::remove_all(pasta_);
  }
  std::string Caminho(const std::string& nome = "ARQ.REM") const { return pasta_ + "/" + nome; }
  std::string pasta_;
};

// A detail with the given values.
void Preencher(TnLinhaLeiaute& l, std::int64_t agencia, double valor, const std::string& digito,
               const std::string& nome) {
  l.Num("Banco", 748).Num("Agencia", agencia).Valor("Valor", valor).Txt("Digito", digito).Txt("Nome", nome);
  l.Data("Dia", pl::EncodeDate(2026, 3, 5));
}

TEST_F(ArquivoLeiaute, GravaLinhasCp1252ComCrLfENadaAntesDeConcluir) {
  {
    TnArquivoLeiaute arq("Teste", Caminho(), 40);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 12, 1.5, "X", "JOÃO\nDA SILVA");  // a line break never splits the record
    arq.Gravar(l);
    EXPECT_FALSE(pl::ArquivoExiste(Caminho()));
    arq.Concluir();
  }
  // A bank file: ASCII, the accent off.
  EXPECT_EQ(pl::LerArquivo(Caminho()),
            "7483000120000000001"
            "50X JOAO DA SI0000503\r\n");
  EXPECT_EQ(fs::directory_iterator(pasta_)->path().filename(), "ARQ.REM");  // no temporary left
  // A declaration's file keeps its texts, in CP1252.
  {
    TnArquivoLeiaute arq("Teste", Caminho("DECL.TXT"), 40);
    arq.SetTextoBancario(false);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 12, 1.5, "x", "João\nda Silva");
    arq.Gravar(l);
    arq.Concluir();
  }
  EXPECT_EQ(pl::LerArquivo(Caminho("DECL.TXT")),
            "7483000120000000001"
            "50x Jo\xE3o da Si0000503\r\n");
}

// What the banks take: upper-case ASCII, one character for one; codes
// (a PIX key in a code field) keep their case.
TEST(TextoParaBanco, SimbolosForaDoAsciiPorCaracteresQueOBancoAceita) {
  struct Caso {
    const char* texto;
    bool maiusculas;
    const char* esperado;
  } casos[] = {
      {"Rua São João, Nº 12 – 2ª andar", true, "RUA SAO JOAO, NO 12 - 2A ANDAR"},
      {"N° 5 — “Ação” ‘Já’ D’Ávila «x»", true, "NO 5 -  ACAO   JA  D AVILA  X "},
      {"Café\tbar\u00a0€ ½", true, "CAFE BAR    "},
      {"jose.silva@exemplo.com", false, "jose.silva@exemplo.com"},
      {"Ação ‐‑‒−", false, "Acao ----"},
      {"", true, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoParaBanco(c.texto, c.maiusculas), c.esperado) << c.texto;
}

// A stop between two payees (a hook after the first line stands for the
// signal): the next line raises EAbort and no file, whole or part, is left.
TEST_F(ArquivoLeiaute, InterrupcaoEntreLinhasNaoDeixaArquivo) {
  TnArquivoLeiaute::AoGravarLinha = [](int linhas) {
    if (linhas == 1) pl::SolicitarInterrupcao();
  };
  try {
    TnArquivoLeiaute arq("Teste", Caminho(), 40);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 12, 1.5, "X", "ANA");
    arq.Gravar(l);
    auto m = arq.Linha(Detalhe());
    Preencher(m, 13, 2.5, "Y", "BIA");
    EXPECT_THROW(arq.Gravar(m), pl::EAbort);
  } catch (...) {
    ADD_FAILURE() << "exceção fora da linha esperada";
  }
  TnArquivoLeiaute::AoGravarLinha = nullptr;
  pl::LimparInterrupcao();
  EXPECT_TRUE(fs::is_empty(pasta_));
}

TEST_F(ArquivoLeiaute, MarcaDeFimDepoisDaUltimaLinha) {
  {
    TnArquivoLeiaute arq("Teste", Caminho(), 40);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 12, 1.5, "X", "ANA");
    arq.Gravar(l);
    arq.GravarMarcaFim();
    // Nothing may follow the mark: neither a line nor a second mark.
    auto outra = arq.Linha(Detalhe());
    Preencher(outra, 12, 1.5, "X", "ANA");
    EXPECT_THROW(arq.Gravar(outra), pl::Exception);
    EXPECT_THROW(arq.GravarMarcaFim(), pl::Exception);
    arq.Concluir();
  }
  const std::string bytes = pl::LerArquivo(Caminho());
  ASSERT_EQ(bytes.size(), 43u);
  EXPECT_EQ(bytes.substr(40), "\r\n\x1A");
}

TEST_F(ArquivoLeiaute, UltimaLinhaSemFimDeLinha) {
  {
    TnArquivoLeiaute arq("Teste", Caminho(), 40);
    for (int i = 0; i < 2; ++i) {
      auto l = arq.Linha(Detalhe());
      Preencher(l, 12, 1.5, "X", "ANA");
      if (i == 0)
        arq.Gravar(l);
      else
        arq.GravarUltimaSemFimDeLinha(l);
    }
    // The file ends there: nothing may follow.
    auto outra = arq.Linha(Detalhe());
    Preencher(outra, 12, 1.5, "X", "ANA");
    EXPECT_THROW(arq.Gravar(outra), pl::Exception);
    EXPECT_THROW(arq.GravarMarcaFim(), pl::Exception);
    EXPECT_EQ(arq.CentavosArquivo(), 300);
    arq.Concluir();
  }
  const std::string bytes = pl::LerArquivo(Caminho());
  ASSERT_EQ(bytes.size(), 82u);
  EXPECT_EQ(bytes.substr(40, 2), "\r\n");
  EXPECT_NE(bytes.substr(80), "\r\n");
}

TEST_F(ArquivoLeiaute, CentavosArredondadosMetadeParaOParESomadosComoEscritos) {
  struct Caso {
    double valor;
    std::int64_t centavos;
  } casos[] = {{0.125, 12}, {0.135, 14}, {1.005, 100}, {2.5, 250}, {1000.125, 100012}, {0.0, 0}};
  for (const Caso& c : casos) EXPECT_EQ(CentavosDe(c.valor), c.centavos) << c.valor;

  TnArquivoLeiaute arq("Teste", Caminho(), 40);
  for (double v : {0.125, 0.125, 1.005}) {
    auto l = arq.Linha(Detalhe());
    Preencher(l, 1, v, "", "A");
    arq.Gravar(l);
  }
  // 12 + 12 + 100 written; the sum of the values, 1.255, would give 126.
  EXPECT_EQ(arq.CentavosLote(), 124);
  arq.ZerarLote();
  EXPECT_EQ(arq.CentavosLote(), 0);
  EXPECT_EQ(arq.CentavosArquivo(), 124);
  EXPECT_EQ(arq.LinhasGravadas(), 3);
}

TEST_F(ArquivoLeiaute, ValorLargoOuNegativoERecusadoNomeandoCampoEFavorecido) {
  struct Caso {
    std::int64_t agencia;
    double valor;
    const char* digito;
    const char* trecho;
  } casos[] = {
      {123456, 1, "",
       "posições 5 a 9 (Agencia), favorecido F000123: o valor \"123456\" não cabe em 5 posições."},
      {-1, 1, "", "(Agencia), favorecido F000123: o valor -1 é negativo"},
      {1, -0.01, "", "posições 10 a 21 (Valor), favorecido F000123: o valor -0,01 é negativo"},
      {1, 1e10, "", "(Valor), favorecido F000123: o valor \"10000000000,00\" não cabe em 12 posições."},
      {1, 1, "123", "posições 22 a 23 (Digito), favorecido F000123: o valor \"123\" não cabe em 2 posições."},
  };
  for (const Caso& c : casos) {
    TnArquivoLeiaute arq("Teste 240", Caminho(), 40);
    arq.SetFavorecido("F000123");
    auto l = arq.Linha(Detalhe());
    try {
      Preencher(l, c.agencia, c.valor, c.digito, "NOME");
      ADD_FAILURE() << "aceito: " << c.trecho;
    } catch (const pl::Exception& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("Leiaute Teste 240, Detalhe, "), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
      EXPECT_NE(msg.find("Arquivo não gerado."), std::string::npos) << msg;
    }
  }
  // A free text is cut instead.
  TnArquivoLeiaute arq("Teste", Caminho(), 40);
  auto l = arq.Linha(Detalhe());
  Preencher(l, 1, 1, "", "NOME MUITO MAIS LONGO QUE O CAMPO");
  EXPECT_EQ(l.Concluir().substr(23, 10), "NOME MUITO");
}

TEST_F(ArquivoLeiaute, TextoDeDigitosNaoNumericoERecusado) {
  TnArquivoLeiaute arq("Teste", Caminho(), 40);
  auto l = arq.Linha(Detalhe());
  l.Num("Banco", 1);
  EXPECT_THROW(l.Num("Agencia", "12-3"), pl::Exception);
}

TEST_F(ArquivoLeiaute, FalhaNoMeioNaoDeixaArquivoEMantemOAnterior) {
  pl::GravarConteudoEmArquivo(Caminho(), "anterior");
  try {
    TnArquivoLeiaute arq("Teste", Caminho(), 40);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 1, 1, "", "A");
    arq.Gravar(l);
    auto l2 = arq.Linha(Detalhe());
    Preencher(l2, 9999999, 1, "", "B");
    FAIL();
  } catch (const pl::Exception&) {
  }
  EXPECT_EQ(pl::LerArquivo(Caminho()), "anterior");
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

TEST_F(ArquivoLeiaute, DeclaracaoComLacunaOuLinhaIncompletaERecusada) {
  EXPECT_THROW(TnRegistroLeiaute("R", 10, {{1, 3, K::Numero, "A"}, {5, 10, K::Brancos, "B"}}), pl::Exception);
  EXPECT_THROW(TnRegistroLeiaute("R", 10, {{1, 3, K::Numero, "A"}}), pl::Exception);
  EXPECT_THROW(TnRegistroLeiaute("R", 2, {{1, 2, K::Literal, "A", "ABC"}}), pl::Exception);
  TnArquivoLeiaute arq("Teste", Caminho(), 40);
  auto l = arq.Linha(Detalhe());
  l.Num("Banco", 1);
  EXPECT_THROW(arq.Gravar(l), pl::Exception);  // fields left unset
  EXPECT_THROW(l.Txt("Nome", "fora de ordem"), pl::Exception);
}

TEST_F(ArquivoLeiaute, ArquivoExistenteSoESubstituidoComSim) {
  pl::GravarConteudoEmArquivo(Caminho(), "anterior");
  auto gerar = [&] {
    TnArquivoLeiaute arq("Teste", Caminho(), 40, true);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 1, 1, "", "A");
    arq.Gravar(l);
    arq.Concluir();
  };
  {
    pl::TnModoSaver teste(pl::TnModo::ModoTeste, true);  // unattended: the default, "Não"
    try {
      gerar();
      FAIL();
    } catch (const pl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find("não foi substituído"), std::string::npos) << e.what();
    }
    EXPECT_EQ(pl::LerArquivo(Caminho()), "anterior");
  }
  {
    pl::TnModoSaver teste(pl::TnModo::ModoTeste, false);  // no one to ask: "Não" as well
    EXPECT_THROW(gerar(), pl::Exception);
    EXPECT_EQ(pl::LerArquivo(Caminho()), "anterior");
  }
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  gerar();
  EXPECT_EQ(pl::LerArquivo(Caminho()).size(), 42u);
}

}  // namespace

namespace {

// Inside an export run a completed file waits under its temporary name until
// the run publishes it, after the commit that records its number; a run that
// ends without publishing (its commit failed, or the process stopped) leaves
// the earlier file of that name as it was and no file of its own.
TEST_F(ArquivoLeiaute, InsideAnExportRunTheFileGoesInPlaceOnlyWhenTheRunPublishesIt) {
  pl::GravarConteudoEmArquivo(Caminho(), "ARQUIVO ANTERIOR\r\n");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe. Deseja substituí-lo", "Sim");
  auto gravar = [&] {
    TnArquivoLeiaute arq("Teste", Caminho(), 40);
    auto l = arq.Linha(Detalhe());
    Preencher(l, 12, 1.5, "X", "JOAO");
    arq.Gravar(l);
    arq.Concluir();
  };
  {
    TnPublicacaoArquivos run;
    gravar();
    ASSERT_EQ(run.Pendentes().size(), 1u);
    EXPECT_EQ(run.Pendentes()[0], Caminho());
    EXPECT_EQ(pl::LerArquivo(Caminho()), "ARQUIVO ANTERIOR\r\n");  // not yet in place
  }
  // not published: the earlier file stays, no temporary file is left
  EXPECT_EQ(pl::LerArquivo(Caminho()), "ARQUIVO ANTERIOR\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
  {
    TnPublicacaoArquivos run;
    gravar();
    EXPECT_EQ(pl::LerArquivo(Caminho()), "ARQUIVO ANTERIOR\r\n");
    run.Publicar();
    EXPECT_EQ(pl::LerArquivo(Caminho()).substr(0, 4), "7483");
  }
  EXPECT_EQ(pl::LerArquivo(Caminho()).size(), 42u);
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

}  // namespace
