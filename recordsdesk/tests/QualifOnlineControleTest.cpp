// The on-line cadastral qualification against a fake browser over local pages
// built from the page's element names: document checks before any page, the
// requests of ten, the name sent, the CAPTCHA asked through the dialogs, the
// answers read and recorded (one row per person and day), and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/qualification/nmoxOControleESocialQualifOnline.h"
#include "recordsdesk/qualification/nmoxQualifDocumentos.h"
#include "recordsdesk/tests/support/PaginaQualifFalsa.h"

using namespace qualif;
using namespace qualif_teste;

namespace {

class QualifOnlineBase : public ::testing::Test {
 protected:
  void SetUp() override {
    modoTeste_ = pl::ModoTeste();
    pl::SetModoTeste(false);
    pl::nConfig().SetValor("HostQualificacaoCadastral", "qualificacao.teste");
    pl::TnRespostasDialogo::Instancia().Limpar();
    SetFabricaPaginaQualificacao([this] { return std::make_unique<PaginaFalsa>(site_); });
  }
  void TearDown() override {
    SetFabricaPaginaQualificacao(nullptr);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::nConfig().LimparValores();
    TnmoxOControleESocialQualifOnline::ReleaseInstance();
    pl::SetModoTeste(modoTeste_);
  }
  static void Responder(const std::string& padrao, const std::string& texto) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, texto);
  }
  static TnPessoaQualif Pessoa(int codigo, const std::string& nome = "") {
    char nove[16];
    std::snprintf(nove, sizeof nove, "%09d", 100000000 + codigo * 7919);
    char dez[16];
    std::snprintf(dez, sizeof dez, "%010d", 1200000000 + codigo * 104729);
    return TnPessoaQualif{2, "Contrato de Terceiro", codigo, nome.empty() ? "PESSOA " + std::string(1, 'A' + codigo % 26) : nome,
                          pl::EncodeDate(1980, 1 + codigo % 12, 1 + codigo % 28), Formatado(CpfValido(nove)),
                          PisValido(dez)};
  }
  SiteFalso site_;
  bool modoTeste_ = false;
};

TEST(QualifOnlineNomes, AccentsSignsAndRunsOfSpaces) {
  struct Caso {
    const char* nome;
    const char* enviado;
  } casos[] = {
      {"PÃO D'ÁGUA", "PAO DAGUA"},      {"PÃO  DOCE", "PAODOCE"},          {"PÃO   DOCE", "PAO DOCE"},
      {"JOSÉ DA SILVA-SOUZA", "JOSE DA SILVASOUZA"}, {"MARIA 2", "2"},      {"JOAO DA SILVA", "JOAO DA SILVA"},
      {"ÇÉLIA Ñ. ÜBER", "CELIA N UBER"},
  };
  for (const Caso& c : casos) EXPECT_EQ(PrepararNomeQualif(c.nome), c.enviado) << c.nome;
}

TEST(QualifOnlineDocumentos, CpfPisAndBirthDateChecks) {
  EXPECT_TRUE(ValidarCPF(CpfValido("123456789")));
  EXPECT_FALSE(ValidarCPF("12345678900"));
  EXPECT_FALSE(ValidarCPF("00000000000"));
  EXPECT_FALSE(ValidarCPF("1234567890"));
  EXPECT_TRUE(ValidarPIS(PisValido("1203456789")));
  EXPECT_FALSE(ValidarPIS("12034567890") && ValidarPIS("12034567891"));
  EXPECT_FALSE(ValidarPIS("00000000000"));
  EXPECT_TRUE(ValidouDataNascimentoeSocial(pl::EncodeDate(1890, 1, 1)));
  EXPECT_FALSE(ValidouDataNascimentoeSocial(pl::EncodeDate(1889, 12, 31)));
  EXPECT_FALSE(ValidouDataNascimentoeSocial(std::floor(pl::DataAtual()) + 1));
}

// Invalid documents are refused before any page is opened; a test
// environment answers false without a form; no browser says so.
TEST_F(QualifOnlineBase, InputErrorsBeforeAnyPage) {
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  const TnPessoaQualif p = Pessoa(1);
  struct Caso {
    std::string cpf, pis;
    pl::TDateTime nasc;
    const char* erro;
  } casos[] = {{"111.111.111-11", p.Pis, p.DataNasc, "CPF Inválido"},
               {p.Cpf, "12345678901", p.DataNasc, "PIS Inválido"},
               {p.Cpf, p.Pis, pl::EncodeDate(1889, 12, 31), "Data de Nascimento Inválida"}};
  for (const Caso& k : casos) {
    c->CPF = k.cpf;
    c->PIS = k.pis;
    c->DataNasc = k.nasc;
    c->CodigoPessoa = 0;
    c->TipoContrato = 2;
    try {
      c->Qualificar();
      ADD_FAILURE() << "sem erro: " << k.erro;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), k.erro);
    }
  }
  EXPECT_EQ(site_.navegacoes, 0);

  pl::SetModoTeste(true);
  c->CPF = "111";  // not even checked
  EXPECT_FALSE(c->Qualificar());
  pl::SetModoTeste(false);
  EXPECT_EQ(site_.navegacoes, 0);

  SetFabricaPaginaQualificacao(nullptr);
  c->CPF = p.Cpf;
  c->PIS = p.Pis;
  c->DataNasc = p.DataNasc;
  c->Nome = p.Nome;
  EXPECT_FALSE(c->Qualificar());  // a new person: the failure is not passed on
  c->CodigoPessoa = 5;
  try {
    c->Qualificar();
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "TfrmeSocialQualifOnline.Navegador: não disponível ainda");
  }
}

// A person not stored yet: sent with the prepared name, shown, never recorded.
TEST_F(QualifOnlineBase, NewPersonShownNotRecorded) {
  Responder("tentativa 1:", "XK42");
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  const TnPessoaQualif p = Pessoa(3, "PÃO D'ÁGUA");
  c->CPF = p.Cpf;
  c->PIS = p.Pis;
  c->DataNasc = p.DataNasc;
  c->Nome = p.Nome;
  c->CodigoPessoa = 0;
  c->TipoContrato = 2;
  c->CodigoTipoContrato = 2;
  c->DescTipoContrato = "Contrato de Terceiro";
  EXPECT_TRUE(c->Qualificar());  // no database is opened for it
  ASSERT_EQ(site_.requisicoes.size(), 1u);
  ASSERT_EQ(site_.requisicoes[0].size(), 1u);
  const auto& enviado = site_.requisicoes[0][0];
  EXPECT_EQ(enviado.at("formQualificacaoCadastral:nome"), "PAO DAGUA");
  EXPECT_EQ(enviado.at("formQualificacaoCadastral:dataNascimento"), pl::DateToStr(p.DataNasc));
  EXPECT_EQ(enviado.at("formQualificacaoCadastral:cpf"), p.Cpf);
  EXPECT_EQ(enviado.at("formQualificacaoCadastral:nis"), p.Pis);
  const auto* f = c->UltimoFormulario();
  ASSERT_EQ(f->Resultados().size(), 1u);
  EXPECT_EQ(f->Resultados()[0].Status, 1);
  EXPECT_FALSE(f->Resultados()[0].Gravado);
  EXPECT_EQ(f->Mensagens().back(), "Processo concluído.....");
}

// An empty CAPTCHA answer is refused and nothing is sent; a wrong one gets a
// new image and the message; the right one brings the results.
TEST_F(QualifOnlineBase, EmptyAndWrongCaptcha) {
  Responder("tentativa 1:", "");
  Responder("Confirma o cancelamento", "Não");
  Responder("tentativa 2:", "ERRADO");
  Responder("tentativa 3:", "XK42");
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  const TnPessoaQualif p = Pessoa(4);
  c->CPF = p.Cpf;
  c->PIS = p.Pis;
  c->DataNasc = p.DataNasc;
  c->Nome = p.Nome;
  c->TipoContrato = 2;
  EXPECT_TRUE(c->Qualificar());
  EXPECT_EQ(site_.codigosRecebidos, (std::vector<std::string>{"ERRADO", "XK42"}));
  EXPECT_EQ(site_.recarregamentos, 1);
  const auto& m = c->UltimoFormulario()->Mensagens();
  auto tem = [&](const std::string& t) { return std::find(m.begin(), m.end(), t) != m.end(); };
  EXPECT_TRUE(tem("Por favor, digite os caracteres da imagem neste campo!"));
  EXPECT_TRUE(tem("O texto ERRADO não corresponde ao código gerado."));
}

// Cancelling at the CAPTCHA ends the run with false and records nothing.
TEST_F(QualifOnlineBase, CancelAtTheCaptcha) {
  Responder("Confirma o cancelamento", "Sim");
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  const TnPessoaQualif p = Pessoa(4);
  c->CPF = p.Cpf;
  c->PIS = p.Pis;
  c->DataNasc = p.DataNasc;
  c->TipoContrato = 2;
  EXPECT_FALSE(c->Qualificar());
  EXPECT_TRUE(site_.codigosRecebidos.empty());
}

// Three 404 answers without a page in between end the run with the site error.
TEST_F(QualifOnlineBase, ThreeNotFoundAnswers) {
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  const TnPessoaQualif p = Pessoa(6);
  c->CPF = p.Cpf;
  c->PIS = p.Pis;
  c->DataNasc = p.DataNasc;
  c->TipoContrato = 2;
  c->CodigoPessoa = 0;
  site_.respostas404 = 3;
  EXPECT_FALSE(c->Qualificar());  // new person: the error ends the run with false
  EXPECT_EQ(site_.navegacoes, 3);

  site_ = SiteFalso{};
  site_.respostas404 = 2;  // two are retried
  Responder("tentativa 1:", "XK42");
  EXPECT_TRUE(c->Qualificar());
  EXPECT_EQ(site_.navegacoes, 3);

  site_ = SiteFalso{};
  site_.respostas404 = 3;
  std::vector<TnPessoaQualif> ps{Pessoa(6)};
  try {
    c->QualificarSelecao(ps);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Erro ao carregar o site pricipal e o secundário do eSocial!");
  }
  const auto& m = c->UltimoFormulario()->Mensagens();
  EXPECT_EQ(m.back(), "Erro ao Carregar o siste https://qualificacao.teste/Esocial/pages/index.xhtml.....");
}

// --- recording, on Firebird and PostgreSQL --------------------------------------------------------------

class QualifOnlineBanco : public QualifOnlineBase, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    QualifOnlineBase::SetUp();
  }
  void TearDown() override {
    QualifOnlineBase::TearDown();
    if (banco_) pl::FecharConexao();
  }
  int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// 25 persons: requests of 10, 10 and 5, step labels "1 de 3".., one CAPTCHA
// each; the status follows the message; a second run the same day leaves one
// row per person, and status-3 rows of any day go.
TEST_P(QualifOnlineBanco, TwentyFivePersonsInThreeRequestsRecordedOncePerDay) {
  std::vector<TnPessoaQualif> ps;
  for (int i = 1; i <= 25; ++i) ps.push_back(Pessoa(i));
  site_.mensagens[SoDigitos(ps[1].Cpf)] = "Nome informado diverge do CPF|Verifique os dados digitados";
  site_.mensagens[SoDigitos(ps[2].Cpf)] = "os dados estão Corretos";
  site_.mensagens[SoDigitos(ps[3].Cpf)] = "NIS inválido";
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALQUALIFTERC (CODIGOTERC, DATA, STATUS) VALUES (1, :D, 3)",
                        pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)));
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALQUALIFTERC (CODIGOTERC, DATA, STATUS) VALUES (1, :D, 2)",
                        pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)));
  Responder("etapa 1 de 3, tentativa 1:", "XK42");
  Responder("etapa 2 de 3, tentativa 1:", "XK42");
  Responder("etapa 3 de 3, tentativa 1:", "XK42");
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  c->TipoContrato = 2;
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_TRUE(c->QualificarSelecao(ps));
    const auto* f = c->UltimoFormulario();
    EXPECT_EQ(f->Etapas(), (std::vector<std::string>{"Etapa da Qualificação 1 de 3", "Etapa da Qualificação 2 de 3",
                                                     "Etapa da Qualificação 3 de 3"}));
    ASSERT_EQ(f->Lotes().size(), 3u);
    EXPECT_EQ(f->Lotes()[0].size(), 10u);
    EXPECT_EQ(f->Lotes()[1].size(), 10u);
    EXPECT_EQ(f->Lotes()[2].size(), 5u);
  }
  EXPECT_EQ(site_.codigosRecebidos.size(), 6u);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALQUALIFTERC"), 26);  // 25 of today and the old status 2
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALQUALIFTERC WHERE STATUS = 3"), 0);
  auto linha = [&](int codigo) {
    return pl::ExecutarSQL("SELECT STATUS, CODNOMEINV, CODNISINV, CODOBS FROM ESOCIALQUALIFTERC WHERE CODIGOTERC = " +
                           std::to_string(codigo) + " AND DATA = :D",
                           pl::Variant::FromDate(std::floor(pl::DataAtual())));
  };
  auto l2 = linha(2);
  EXPECT_EQ(l2->Fields(0)->AsInteger(), 2);
  EXPECT_EQ(l2->Fields(1)->AsInteger(), 0);  // "Nome informado": the search is case-sensitive
  EXPECT_EQ(l2->Fields(3)->AsString(), "Nome informado diverge do CPF\r\nVerifique os dados digitados\r\n\r\nOrientação:\r\n\r\n-\r\n");
  EXPECT_EQ(linha(3)->Fields(0)->AsInteger(), 1);
  auto l4 = linha(4);
  EXPECT_EQ(l4->Fields(0)->AsInteger(), 2);
  EXPECT_EQ(l4->Fields(2)->AsInteger(), 1);
  EXPECT_EQ(linha(5)->Fields(0)->AsInteger(), 1);
}

// A stored third party read by its code; a failed recording leaves nothing
// of the request, is told in the message line and the notices, and the
// controller answers false.
TEST_P(QualifOnlineBanco, StoredThirdPartyAndFailedRecording) {
  const TnPessoaQualif p = Pessoa(7, "ANA  LUZ");
  pl::ExecutarSQLDireto("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, PISTERC, DATANASC) VALUES (7, :N, :C, :P, :D)",
                        pl::Variant(std::vector<pl::Variant>{pl::Variant(p.Nome), pl::Variant(p.Cpf),
                                                             pl::Variant(p.Pis), pl::Variant::FromDate(p.DataNasc)}));
  Responder("tentativa 1:", "XK42");
  auto* c = TnmoxOControleESocialQualifOnline::GetInstance();
  c->CPF = p.Cpf;
  c->PIS = p.Pis;
  c->DataNasc = p.DataNasc;
  c->CodigoPessoa = 7;
  c->TipoContrato = 2;
  EXPECT_TRUE(c->Qualificar());
  EXPECT_EQ(site_.requisicoes.at(0).at(0).at("formQualificacaoCadastral:nome"), "ANALUZ");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALQUALIFTERC WHERE CODIGOTERC = 7 AND STATUS = 1"), 1);

  // Two persons in one request, the second one's recording fails (its
  // observation does not fit the column): neither row stays.
  std::vector<TnPessoaQualif> ps{Pessoa(8), Pessoa(9)};
  site_.mensagens[SoDigitos(ps[1].Cpf)] = std::string(1200, 'x');
  pl::TnAviso avisos;
  c->Avisos = &avisos;
  EXPECT_FALSE(c->QualificarSelecao(ps));
  c->Avisos = nullptr;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALQUALIFTERC WHERE CODIGOTERC IN (8, 9)"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALQUALIFTERC WHERE CODIGOTERC = 7"), 1);
  EXPECT_EQ(avisos.TotalAvisos(), 1);
  const auto* f = c->UltimoFormulario();
  EXPECT_TRUE(f->FalhaGravacao());
  bool achou = false;
  for (const auto& m : f->Mensagens()) achou |= m.rfind("Não foi possível gravar os resultados da etapa 1: ", 0) == 0;
  EXPECT_TRUE(achou);
  for (const auto& r : f->Resultados()) EXPECT_FALSE(r.Gravado);
}

INSTANTIATE_TEST_SUITE_P(Firebird, QualifOnlineBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, QualifOnlineBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
