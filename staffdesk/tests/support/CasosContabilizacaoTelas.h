#pragma once
// The accounting file screen and the accounting consultation on the demo
// payroll of June 2025 (calculated through the payroll screen) with the
// demo's accounting tables of group 1 (db/demo/11-contabilidade.sql),
// unchanged on Firebird and PostgreSQL.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/brand/LayoutContabil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/exports-imports/accounting/ConsultaContabilArq.h"
#include "staffdesk/exports-imports/accounting/nMoxOConsultaContabil.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "platform/core/Format.h"
#include "platform/core/DateUtils.h"
#include <algorithm>
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_ctbtelas {

namespace fs = std::filesystem;

class CasosContabilizacaoTelas : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    teste::CarregarDadosDemo();
    std::string molde = (fs::temp_directory_path() / "ctbtelas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
    pl::SetSinkProgressoPadrao(pl::SinkProgressoSilencioso());
  }

  void TearDown() override {
    pl::nConfig().LimparValores();
    pl::SetEhUsoInterno(false);
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }

  // The June payroll of a company, through the payroll screen.
  static void CalcularJunho(int empresa) {
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
    pl::TnPedidoExecucao pedido;
    pedido.Tela = "TnmoxDPCalculo";
    pedido.Selecao = {{"CodigoEmpresa", std::to_string(empresa)}, {"CodigoPerCalculo", "2"}};
    pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
  }

  // The accounting screen on June of both companies, dated 30/06/2025,
  // with the items `extra`.
  static pl::TnResultadoExecucao ContabilizarJunho(std::vector<std::pair<std::string, std::string>> extra) {
    std::vector<std::pair<std::string, std::string>> v = {
        {"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}, {"DataLcto", "30/06/2025"}, {"Empresas", "1;2"}};
    v.insert(v.end(), extra.begin(), extra.end());
    return Rodar("TnmoxDPContabilizacao", v);
  }

  // June of both companies calculated and posted (kind 1), as an office
  // under internal use does.
  static pl::TnResultadoExecucao PostarJunho() {
    CalcularJunho(1);
    CalcularJunho(2);
    pl::SetEhUsoInterno(true);
    return ContabilizarJunho({{"TipoCtb", "1"}});
  }

  // Runs a screen with its items; the result of the run.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                      std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao pedido;
    pedido.Tela = tela;
    pedido.Valores = std::move(valores);
    pedido.ConferirSelecao = false;
    return pl::ExecutarTela(pedido);
  }

  // The lines of a tree starting with a text, with their icons.
  static std::vector<std::string> Linhas(const pl::TnListaMensagem& a, const std::string& prefixo = "") {
    std::vector<std::string> r;
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : a.Filhos(id)) {
        const pl::TnMensagemNo* n = a.No(f);
        if (n->Texto.rfind(prefixo, 0) == 0)
          r.push_back((n->Icone == pl::imErro ? "[erro] " : n->Icone == pl::imAviso ? "[aviso] " : "") + n->Texto);
        visitar(f);
      }
    };
    visitar(0);
    return r;
  }

  // The consultation screen run from code: its cursor and group rows stay
  // in the screen, which `uso` reads before it is destroyed.
  void Consultar(std::vector<std::pair<std::string, std::string>> valores,
                 const std::function<void(pl::TnDMDovodOroza&)>& uso) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPConsultaContabil");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    struct TFim {
      pl::TnComponent*& dm;
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    for (const auto& [a, v] : valores) tela->Item(a).SetValue(v);
    tela->Executar();
    uso(*tela);
  }

  // "field=value" of each row of a dataset, fields joined by "|".
  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (const std::string& c : campos) l += (l.empty() ? "" : "|") + ds.FieldByName(c)->AsString();
      r.push_back(l);
    }
    ds.First();
    return r;
  }

  // Entries in the temporary folder of the consultations left behind.
  // A temporary folder of the test's own for the run's scratch folders, so
  // the count below does not see those of another test process.
  struct TTmpDirProprio {
    std::string anterior;
    bool tinha = false;
    std::string pasta;
    TTmpDirProprio() {
      if (const char* t = std::getenv("TMPDIR")) anterior = t, tinha = true;
      std::string molde = (fs::temp_directory_path() / "ctbtelas-XXXXXX").string();
      if (::mkdtemp(molde.data()) != nullptr) pasta = molde, ::setenv("TMPDIR", pasta.c_str(), 1);
    }
    ~TTmpDirProprio() {
      if (tinha) ::setenv("TMPDIR", anterior.c_str(), 1);
      else ::unsetenv("TMPDIR");
      std::error_code ec;
      if (!pasta.empty()) fs::remove_all(pasta, ec);
    }
  };

  static int PastasConsulta() {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(pl::PegarDirTemp())))
      if (e.path().filename().string().rfind("ConsultaContabil-", 0) == 0) ++n;
    return n;
  }

  // A consultation file: the header and the given lines (29 columns each).
  std::string Arquivo(const std::vector<std::string>& linhas) const {
    std::string texto;
    for (int i = 0; i < kQtdeConsultaContabilArq; ++i) texto += (i ? "|" : "") + NomeConsultaContabilArq(i);
    texto += "\r\n";
    for (const std::string& l : linhas) texto += l + "\r\n";
    const std::string caminho = (pasta_ / "consulta.txt").string();
    std::ofstream(caminho, std::ios::binary) << texto;
    return caminho;
  }
  // An entry line of an employee: one side of table 1 (debit or credit).
  static std::string Lancamento(int contrato, const std::string& nome, int evento, double debito, double credito) {
    auto v = [](double x) { return x == 0 ? std::string() : pl::FormatFloat("0.000", x); };
    std::vector<std::string> c(static_cast<std::size_t>(kQtdeConsultaContabilArq));
    c[0] = "1";
    c[1] = "Empresa Demo";
    c[2] = "Funcionario";
    c[3] = std::to_string(contrato);
    c[4] = nome;
    c[5] = "0";
    c[7] = "0";
    c[9] = "0";
    c[10] = std::to_string(evento);
    c[11] = "Evento " + std::to_string(evento);
    c[12] = "Provento";
    c[13] = "1";
    c[14] = v(debito + credito);
    c[15] = "0";
    c[17] = debito ? "3001" : "";
    c[19] = v(debito);
    c[21] = credito ? "2001" : "";
    c[23] = v(credito);
    c[25] = "0";
    c[27] = "1";
    std::string r;
    for (std::size_t i = 0; i < c.size(); ++i) r += (i ? "|" : "") + c[i];
    return r;
  }
  // A consultation of company 1, period 2, over a file of its own.
  static std::unique_ptr<staffdesk::TnMoxOConsultaContabil> Consulta(const std::string& listar, int listarCC = 0) {
    auto c = std::make_unique<staffdesk::TnMoxOConsultaContabil>();
    c->SetCodigoEmpresa(1).SetCodigoPerCalculo(2).SetListar(listar).SetListarCentroCusto(listarCC);
    return c;
  }

  fs::path pasta_;
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

// A run that writes, as its file, a header and a line of two columns.
class TCtbArquivoQuebrado : public TmoxOContabilizacao {
 public:
  void GerarSaidaGrupo(const TGrupo&) override {
    FNomeArq = "quebrado.txt";
    std::ofstream(FReq.PastaArq + FNomeArq, std::ios::binary) << "CABECALHO\r\n1|2\r\n";
  }
};

#define CASOS_CONTABILIZACAO_TELAS(Fixture)                                                                     \
  /* The layout row -1 writes the columns the consultation reads, in order. */                                \
  TEST_F(Fixture, CtbLayoutConsultaConfereComOLeitor) {                                                         \
    auto l = pl::ExecutarSQL("SELECT LAYOUTCABECALHO, LAYOUTTRAILLER, LAYOUTTRAILLERGERENCIAL, TIPOARQ, "       \
                             "CARACTERDELIMITATOR FROM LAYOUTARQCONTABILIZACAO WHERE CODIGOLAYOUTCONTABILIZACAO = -1"); \
    ASSERT_FALSE(l->Eof());                                                                                     \
    EXPECT_EQ(l->FieldByName("CARACTERDELIMITATOR")->AsString(), "|");                                          \
    pl::TListaCampoLayoutContabil cab, det, ger;                                                                \
    pl::CarregarCampoLayoutContabil(cab, l->FieldByName("LAYOUTCABECALHO")->AsString(), 2, pl::rlcCabecalho);   \
    pl::CarregarCampoLayoutContabil(det, l->FieldByName("LAYOUTTRAILLER")->AsString(), 2, pl::rlcDetalhe);      \
    pl::CarregarCampoLayoutContabil(ger, l->FieldByName("LAYOUTTRAILLERGERENCIAL")->AsString(), 2,              \
                                    pl::rlcDetalheGerencial);                                                   \
    ASSERT_EQ(static_cast<int>(cab.size()), kQtdeConsultaContabilArq);                                          \
    ASSERT_EQ(static_cast<int>(det.size()), kQtdeConsultaContabilArq);                                          \
    ASSERT_EQ(static_cast<int>(ger.size()), kQtdeConsultaContabilArq);                                          \
    for (int i = 0; i < kQtdeConsultaContabilArq; ++i) {                                                        \
      EXPECT_EQ(cab[i]->ValorFixo, NomeConsultaContabilArq(i)) << i;                                            \
      EXPECT_EQ(cab[i]->Sequencia, i + 1);                                                                      \
      EXPECT_EQ(det[i]->Sequencia, i + 1);                                                                      \
      EXPECT_EQ(ger[i]->Sequencia, i + 1);                                                                      \
      EXPECT_EQ(PosicaoConsultaContabilArq(NomeConsultaContabilArq(i)), i);                                     \
    }                                                                                                           \
    /* the positions the reader needs */                                                                        \
    EXPECT_EQ(det[10]->Campo, "CodigoEvento");                                                                  \
    EXPECT_EQ(det[14]->Campo, "ValorLcto");                                                                     \
    EXPECT_EQ(det[19]->Campo, "ValorLctoDebito");                                                               \
    EXPECT_EQ(det[23]->Campo, "ValorLctoCredito");                                                              \
  }                                                                                                             \
                                                                                                                \
  /* Posting date, Logix document and folder, as the panel refuses them. */                                    \
  TEST_F(Fixture, CtbArquivoRecusasDoPainel) {                                                                  \
    Sql("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-07-05' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"); \
    pl::SetEhUsoInterno(true);                                                                                  \
    const std::string fora =                                                                                    \
        "Data de lançamento está fora da competência informada no período de cálculo ou data de pagamento!";    \
    const std::string logix = "Para o leiaute do Logix informe o Documento: Cod. da Empresa (2 posições), VDP - " \
                              "denominação do sistema gerador do arquivo (3 posições) e número do lote (3 posições)"; \
    const std::string pasta = pasta_.string();                                                                  \
    struct Caso {                                                                                               \
      int tipoCalc;                                                                                             \
      std::string lcto, tipoCtb, layout, docto, alias, mensagem;                                                \
    };                                                                                                          \
    const std::vector<Caso> casos = {                                                                           \
        /* payment month, outside the competence: only types 7 and 15 */                                       \
        {1, "10/07/2025", "1", "", "", "DataLcto", fora},                                                       \
        {7, "10/07/2025", "1", "", "", "", ""},                                                                 \
        {15, "10/07/2025", "1", "", "", "", ""},                                                                \
        {7, "10/08/2025", "1", "", "", "DataLcto", fora},                                                       \
        {1, "01/06/2025", "1", "", "", "", ""},                                                                 \
        {1, "31/05/2025", "1", "", "", "DataLcto", fora},                                                       \
        /* Logix wants 8 characters; other layouts take any document */                                        \
        {1, "30/06/2025", "2", "23", "01VDP01", "NumeroDocto", logix},                                          \
        {1, "30/06/2025", "2", "23", "01VDP0012", "NumeroDocto", logix},                                        \
        {1, "30/06/2025", "2", "23", "01VDP001", "", ""},                                                       \
        {1, "30/06/2025", "2", "67", "1", "", ""},                                                              \
        /* a file run needs its folder; direct posting does not */                                             \
        {1, "30/06/2025", "2", "67", "", "PastaArq",                                                            \
         "Deverá ser informado um nome válido para a pasta de geração do(s) arquivo(s)!"},                      \
        {1, "30/06/2025", "2", "67", "brancos", "PastaArq",                                                     \
         "Deverá ser informado um nome válido para a pasta de geração do(s) arquivo(s)!"},                      \
    };                                                                                                          \
    for (const Caso& c : casos) {                                                                               \
      SCOPED_TRACE(std::to_string(c.tipoCalc) + " " + c.lcto + " " + c.layout + " " + c.docto);                 \
      Sql("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = :T WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2",     \
          pl::Variant(c.tipoCalc));                                                                             \
      std::vector<std::pair<std::string, std::string>> v = {                                                    \
          {"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}, {"TipoCtb", c.tipoCtb}, {"DataLcto", c.lcto},      \
          {"Empresas", "1"}};                                                                                   \
      if (c.tipoCtb == "2") {                                                                                   \
        v.push_back({"TipoArqTexto", c.layout});                                                                \
        v.push_back({"PastaArq", c.docto == "brancos" ? "   " : c.alias == "PastaArq" ? "" : pasta});           \
      }                                                                                                         \
      if (c.docto != "brancos") v.push_back({"NumeroDocto", c.docto});                                          \
      const pl::TnResultadoExecucao r = Rodar("TnmoxDPContabilizacao", v);                                      \
      if (c.alias.empty()) {                                                                                    \
        EXPECT_NE(r.Codigo, pl::csParametro) << r.Mensagem;                                                     \
      } else {                                                                                                  \
        EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                     \
        EXPECT_EQ(r.Alias, c.alias);                                                                            \
        if (!c.mensagem.empty()) { EXPECT_EQ(r.Mensagem, c.mensagem); }                                           \
      }                                                                                                         \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* The Logix layout is offered only under internal use or to the client */                                   \
  /* installation of the settings. */                                                                           \
  TEST_F(Fixture, CtbArquivoLogixSoParaOClienteConfigurado) {                                                   \
    auto oferecido = [&]() {                                                                                    \
      pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPContabilizacao");                                           \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                       \
      bool tem = false;                                                                                         \
      for (const auto& o : tela->Item("TipoArqTexto").Opcoes()) tem = tem || o.Valor == "23";                   \
      const bool personalizado = !tela->Item("TipoArqTexto").Opcoes().empty() &&                                \
                                 tela->Item("TipoArqTexto").Opcoes().front().Valor == (tem ? "23" : "1");       \
      pl::DestruirDMDefinitivo(dm);                                                                             \
      return tem && personalizado ? 1 : (!tem && personalizado ? 0 : -1);                                      \
    };                                                                                                          \
    EXPECT_EQ(oferecido(), 0);                                                                                  \
    pl::nConfig().SetValor("PersoCodigo", "77");                                                                \
    EXPECT_EQ(oferecido(), 0);                                                                                  \
    pl::nConfig().SetValor("PersoCodigoLogix", "77");                                                           \
    EXPECT_EQ(oferecido(), 1);                                                                                  \
    pl::nConfig().SetValor("PersoCodigo", "");                                                                  \
    EXPECT_EQ(oferecido(), 0);                                                                                  \
    pl::SetEhUsoInterno(true);                                                                                  \
    EXPECT_EQ(oferecido(), 1);                                                                                  \
    pl::SetEhUsoInterno(false);                                                                                 \
    const pl::TnResultadoExecucao r =                                                                           \
        Rodar("TnmoxDPContabilizacao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}, {"TipoCtb", "2"},    \
                                         {"TipoArqTexto", "23"}});                                              \
    EXPECT_EQ(r.Codigo, pl::csParametro);                                                                       \
    EXPECT_EQ(r.Alias, "TipoArqTexto");                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* Kind 1 posts per company; kind 2 writes the layout's file; a run whose */                                 \
  /* companies all fail ends normally with the root entry marked. */                                           \
  TEST_F(Fixture, CtbArquivoPostaEscreveEMarcaARaiz) {                                                          \
    auto com = &ContabilizarJunho;                                                                              \
    auto postado = PostarJunho();                                                                               \
    ASSERT_EQ(postado.Codigo, pl::csConcluido) << postado.Mensagem;                                             \
    auto raiz = Linhas(postado.Arvore, "Geração da Contabilização Folha");                                      \
    EXPECT_EQ(raiz, std::vector<std::string>{"Geração da Contabilização Folha"});                               \
    EXPECT_EQ(Linhas(postado.Arvore, "1 - ").size(), 1u);                                                       \
    EXPECT_EQ(Linhas(postado.Arvore, "2 - ").size(), 1u);                                                       \
    const auto gerados = [&](const pl::TnResultadoExecucao& r) {                                                \
      int n = 0;                                                                                                \
      for (const auto& l : Linhas(r.Arvore))                                                                    \
        if (l.find(" Lançamentos contábeis gerados") != std::string::npos) ++n;                                 \
      return n;                                                                                                 \
    };                                                                                                          \
    EXPECT_EQ(gerados(postado), 2);                                                                             \
    /* a text layout: its file in the folder, named as the layout says */                                   \
    auto arquivo = com({{"TipoCtb", "2"}, {"TipoArqTexto", "2"}, {"PastaArq", pasta_.string()}});              \
    ASSERT_EQ(arquivo.Codigo, pl::csConcluido) << arquivo.Mensagem;                                             \
    EXPECT_TRUE(std::filesystem::exists(pasta_ / "ctb0002.mox"));                                              \
    EXPECT_EQ(gerados(arquivo), 0);                                                                             \
    /* read back by each text layout that dates its lines (2: CNPJ, branch, */                                \
    /* DDMMAAAA, debit, credit, amount, ...; 3: DDMMAAAA, debit, credit, */                                    \
    /* amount, ...; 5: branch DDMMAAAA debit credit amount ..., blank */                                       \
    /* separated): the bank's credits are the nets paid by bank credit and */                                 \
    /* the cash's the net paid in cash (contract 1/6), both on the payment */                                 \
    /* date, the day each is paid; nothing of them on the run's date */                                       \
    struct TLeiauteData {                                                                                      \
      const char* tipo;                                                                                        \
      char separador;                                                                                          \
      std::size_t data, credito, valor;                                                                        \
    };                                                                                                         \
    for (const TLeiauteData& k : {TLeiauteData{"2", ',', 2, 4, 5}, TLeiauteData{"3", ',', 0, 2, 3},           \
                                  TLeiauteData{"5", ' ', 1, 3, 4}}) {                                          \
      SCOPED_TRACE(std::string("leiaute ") + k.tipo);                                                          \
      /* layout 2 one file for the run, the others one a company */                                          \
      const std::vector<std::string> nomes = std::string(k.tipo) == "2"                                       \
                                                 ? std::vector<std::string>{"ctb0002.mox"}                     \
                                                 : std::vector<std::string>{"00010002.mox", "00020002.mox"};   \
      if (std::string(k.tipo) != "2") {                                                                        \
        auto outro = com({{"TipoCtb", "2"}, {"TipoArqTexto", k.tipo}, {"PastaArq", pasta_.string()}});         \
        ASSERT_EQ(outro.Codigo, pl::csConcluido) << outro.Mensagem;                                           \
      }                                                                                                        \
      std::string texto;                                                                                       \
      for (const std::string& nome : nomes) {                                                                  \
        ASSERT_TRUE(std::filesystem::exists(pasta_ / nome)) << nome;                                           \
        texto += pl::LerArquivo((pasta_ / nome).string()) + "\n";                                              \
      }                                                                                                        \
      std::map<std::pair<std::string, std::string>, double> credito; /* (account, date) */                   \
      std::istringstream in(texto);                                                                            \
      for (std::string l; std::getline(in, l);) {                                                              \
        std::vector<std::string> c;                                                                            \
        std::stringstream ls(l);                                                                               \
        for (std::string x; std::getline(ls, x, k.separador);)                                                 \
          if (k.separador == ',' || !x.empty()) c.push_back(pl::Trim(x));                                      \
        if (c.size() <= k.valor) continue;                                                                     \
        const std::string conta = c[k.credito].substr(0, 4);                                                   \
        credito[std::pair(conta, c[k.data])] += std::fabs(std::stod(pl::StringReplace(c[k.valor], ",", "."))); \
      }                                                                                                        \
      auto liquido = [&](const char* modo) {                                                                   \
        auto ds = pl::ExecutarSQL(std::string("SELECT COALESCE(SUM(C.VALOREVENTO), 0) FROM CALCULOEVENTO C JOIN " \
                                              "FUNCCONTRATO F ON F.CODIGOEMPRESA = C.CODIGOEMPRESA AND "       \
                                              "F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR WHERE C.CODIGOPERCALCULO = 2 " \
                                              "AND C.CODIGOEVENTO = 5020 AND F.MODOPGTO ") + modo);            \
        return ds->Fields(0)->AsFloat();                                                                       \
      };                                                                                                       \
      auto data = pl::ExecutarSQL("SELECT MIN(DATAPGTOFOLHA), MAX(DATAPGTOFOLHA) FROM FUNCPERCALCULO "         \
                                  "WHERE CODIGOPERCALCULO = 2");                                               \
      ASSERT_EQ(data->Fields(0)->AsDateTime(), data->Fields(1)->AsDateTime());                                 \
      const std::string pgto = pl::FormatDateTime("ddmmyyyy", data->Fields(0)->AsDateTime());                   \
      ASSERT_NE(pgto, "30062025");                                                                             \
      auto credor = [&](const std::string& conta, const std::string& dia) { return credito[std::pair(conta, dia)]; }; \
      EXPECT_NEAR(credor("1001", pgto), liquido("= 3"), 0.005);                                                \
      EXPECT_NEAR(credor("1001", "30062025"), 0, 0.005);                                                       \
      EXPECT_GT(liquido("= 1"), 0);                                                                            \
      EXPECT_NEAR(credor("1002", pgto), liquido("= 1"), 0.005);                                                \
      EXPECT_NEAR(credor("1002", "30062025"), 0, 0.005);                                                       \
    }                                                                                                          \
    /* no company uses the accounting module: both fail */                                                     \
    Sql("DELETE FROM CFGESTABCTB");                                                                             \
    auto falha = com({{"TipoCtb", "1"}});                                                                       \
    ASSERT_EQ(falha.Codigo, pl::csConcluido) << falha.Mensagem;                                                 \
    EXPECT_EQ(Linhas(falha.Arvore, "Geração da Contabilização Folha"),                                          \
              std::vector<std::string>{"[erro] Geração da Contabilização Folha"});                              \
    EXPECT_EQ(gerados(falha), 0);                                                                               \
    EXPECT_EQ(Linhas(falha.Arvore, "O módulo da Contabilidade não está disponível").size(), 2u);                \
  }                                                                                                             \
                                                                                                                \
  /* Layout 24 of the demo's June, read back by its positions (account 12-26, */                                \
  /* side 56, cents 72-86): in each company's file debits equal credits, and */                                 \
  /* every account's balance is the one the same run posts (LCTOCTB, debit */                                   \
  /* plus, credit minus): the bank's, the cash's and the taxes payable too. */                                  \
  TEST_F(Fixture, CtbArquivoCnpApolloComAsContrapartidasDosLancamentos) {                                       \
    auto com = &ContabilizarJunho;                                                                              \
    auto postado = PostarJunho();                                                                               \
    ASSERT_EQ(postado.Codigo, pl::csConcluido) << postado.Mensagem;                                             \
    auto arquivo = com({{"TipoCtb", "2"}, {"TipoArqTexto", "24"}, {"PastaArq", pasta_.string()}});              \
    ASSERT_EQ(arquivo.Codigo, pl::csConcluido) << arquivo.Mensagem;                                             \
    for (int empresa : {1, 2}) {                                                                                \
      SCOPED_TRACE(empresa);                                                                                    \
      const std::filesystem::path nome =                                                                        \
          pasta_ / (pl::FormatFloat("0000", empresa) + "0002.mox");                                             \
      ASSERT_TRUE(std::filesystem::exists(nome)) << nome;                                                       \
      std::map<std::string, std::int64_t> doArquivo, lancado;                                                   \
      std::int64_t debitos = 0, creditos = 0;                                                                   \
      std::istringstream in(pl::LerArquivo(nome.string()));                                                     \
      for (std::string l; std::getline(in, l);) {                                                               \
        if (!l.empty() && l.back() == '\r') l.pop_back();                                                       \
        ASSERT_EQ(l.size(), 132u) << l;                                                                         \
        ASSERT_TRUE(l[55] == 'D' || l[55] == 'C') << l;                                                         \
        const std::int64_t v = std::stoll(l.substr(71, 15));                                                    \
        (l[55] == 'D' ? debitos : creditos) += v;                                                               \
        doArquivo[pl::Trim(l.substr(11, 15))] += l[55] == 'D' ? v : -v;                                         \
      }                                                                                                         \
      EXPECT_GT(creditos, 0);                                                                                   \
      EXPECT_EQ(debitos, creditos);                                                                             \
      auto ds = pl::ExecutarSQL("SELECT CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB FROM LCTOCTB "                  \
                                "WHERE CODIGOEMPRESA = " + std::to_string(empresa));                            \
      for (ds->First(); !ds->Eof(); ds->Next()) {                                                               \
        const std::int64_t v = std::llround(ds->Fields(2)->AsFloat() * 100);                                    \
        if (ds->Fields(0)->AsLargeInt() > 0) lancado[ds->Fields(0)->AsString()] += v;                           \
        if (ds->Fields(1)->AsLargeInt() > 0) lancado[ds->Fields(1)->AsString()] -= v;                           \
      }                                                                                                         \
      EXPECT_FALSE(lancado.empty());                                                                            \
      EXPECT_EQ(doArquivo, lancado);                                                                            \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* The consultation of the demo's June: the entries by origin in the text */                                 \
  /* order of their line numbers, the events without an entry first, the */                                    \
  /* bonus without accounting table listed, nothing left in the temporary */                                   \
  /* folder and nothing posted. */                                                                              \
  TEST_F(Fixture, CtbConsultaDoJunhoDaDemo) {                                                                   \
    CalcularJunho(1);                                                                                           \
    TTmpDirProprio tmp;                                                                                         \
    ASSERT_FALSE(tmp.pasta.empty());                                                                            \
    const int pastas = PastasConsulta();                                                                        \
    const int lctos = pl::ExecutarSQL("SELECT COUNT(*) FROM LCTOCTB")->Fields(0)->AsInteger();                  \
    Consultar({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pListar", "1"}},                          \
              [&](pl::TnDMDovodOroza& t) {                                                                      \
                pl::TnClientDataSet& ds = *t.nDatasource;                                                       \
                /* The grid lists by accounting table; inside one table the rows keep */                       \
                /* the cursor's order (the text order of INDICE). */                                           \
                std::vector<std::pair<int, std::string>> linhas;                                                \
                for (ds.First(); !ds.Eof(); ds.Next()) {                                                        \
                  pl::TField* tab = ds.FieldByName("TABELACONTABIL");                                           \
                  linhas.emplace_back(tab->IsNull() ? -1 : tab->AsInteger(), ds.FieldByName("INDICE")->AsString()); \
                }                                                                                               \
                ASSERT_FALSE(linhas.empty());                                                                   \
                EXPECT_TRUE(std::is_sorted(linhas.begin(), linhas.end())) << "por tabela e INDICE";             \
                /* Ana's salary: both sides of table 1 */                                                       \
                EXPECT_TRUE(ds.Locate("INDICE", pl::Variant("1")));                                             \
                EXPECT_EQ(ds.FieldByName("EVENTOCOMPLETO")->AsString(), "0001 - Horas Normais - Provento - 4.850,00"); \
                EXPECT_EQ(ds.FieldByName("NOMEORIGEM")->AsString().rfind("0000001 - Ana Beatriz Souza", 0), 0u); \
                EXPECT_EQ(ds.FieldByName("EMPRESACOMPLETA")->AsString().rfind("0000001 - ", 0), 0u);            \
                EXPECT_EQ(ds.FieldByName("CONTADEBITO")->AsString(), "3001");                                   \
                EXPECT_DOUBLE_EQ(ds.FieldByName("VALORDEBITO")->AsFloat(), 4850.0);                             \
                EXPECT_TRUE(ds.Locate("INDICE", pl::Variant("2")));                                             \
                EXPECT_EQ(ds.FieldByName("CONTACREDITO")->AsString(), "2001");                                  \
                EXPECT_DOUBLE_EQ(ds.FieldByName("VALORCREDITO")->AsFloat(), 4850.0);                            \
                /* the bonus of contract 7 has its accounting table: posted, not the */                         \
                /* "no table" warning (2) */                                                                    \
                bool bonus = false;                                                                             \
                for (ds.First(); !ds.Eof(); ds.Next())                                                          \
                  if (ds.FieldByName("CODIGOEVENTO")->AsInteger() == 40) {                                      \
                    bonus = true;                                                                               \
                    EXPECT_FALSE(ds.FieldByName("INDICE")->IsNull());                                           \
                    EXPECT_EQ(ds.FieldByName("CODIGOCONTR")->AsInteger(), 7);                                   \
                    EXPECT_NE(ds.FieldByName("TIPOADVERTENCIA")->AsInteger(), 2);                               \
                  }                                                                                             \
                EXPECT_TRUE(bonus);                                                                             \
                /* Ana's third parties, each on its own table (INSSSEPAR), credited on */                      \
                /* its payable account: of 4,850.00, salário-educação 2.5 % = 121.25, */                       \
                /* INCRA 0.2 % = 9.70, SENAC 1 % = 48.50, SESC 1.5 % = 72.75, SEBRAE */                         \
                /* 0.6 % = 29.10 (281.30) */                                                                   \
                std::map<int, std::pair<std::string, long long>> terceiros;                                     \
                for (ds.First(); !ds.Eof(); ds.Next()) {                                                        \
                  pl::TField* tab = ds.FieldByName("TABELACONTABIL");                                           \
                  if (tab->IsNull() || tab->AsInteger() < 2006 || tab->AsInteger() > 2018) continue;            \
                  if (ds.FieldByName("NOMEORIGEM")->AsString().rfind("0000001 - Ana", 0) != 0) continue;       \
                  if (pl::Trim(ds.FieldByName("CONTACREDITO")->AsString()).empty()) continue;                   \
                  terceiros[tab->AsInteger()] = {pl::Trim(ds.FieldByName("CONTACREDITO")->AsString()),          \
                                                 std::llround(ds.FieldByName("VALORCREDITO")->AsFloat() * 100)}; \
                }                                                                                               \
                EXPECT_EQ(terceiros, (std::map<int, std::pair<std::string, long long>>{                          \
                                         {2006, {"2111", 12125}}, {2007, {"2112", 970}}, {2010, {"2115", 4850}}, \
                                         {2011, {"2116", 7275}}, {2012, {"2117", 2910}}}));                     \
                /* the groups: Ana's debits and credits balance: salary 4,850.00, INSS */                      \
                /* 488.60, IRRF 279.14, FGTS 388.00 (8 %), net 4,082.26, the employer */                       \
                /* INSS on 4,850.00: 20 % = 970.00 and RAT 1 % = 48.50, and the third */                       \
                /* parties 281.30 */                                                                           \
                pl::TnClientDataSet& g = *t.GetForm().Grade("Grupos")->DataSet();                               \
                ASSERT_TRUE(g.Locate("CODIGOORIGEM", pl::Variant(1)));                                          \
                EXPECT_EQ(g.FieldByName("GRUPO")->AsString(), "Nome : 0000001 - Ana Beatriz Souza");            \
                EXPECT_NEAR(g.FieldByName("VALORDEBITO")->AsFloat(),                                            \
                            4850.0 + 488.60 + 279.14 + 388.00 + 4082.26 + 970.00 + 48.50 + 281.30, 1e-6);       \
                EXPECT_NEAR(g.FieldByName("VALORCREDITO")->AsFloat(),                                           \
                            4850.0 + 488.60 + 279.14 + 388.00 + 4082.26 + 970.00 + 48.50 + 281.30, 1e-6);       \
                EXPECT_DOUBLE_EQ(g.FieldByName("DIFVALDEBCRED")->AsFloat(), 0.0);                               \
                /* model 0 shows the origin and event columns */                                               \
                for (const char* c : {"ORIGEM", "EVENTOCOMPLETO", "DESCEVENTO", "OUTRAEMPRESARATEIO",           \
                                      "TIPOTABDEBITO", "TIPOTABCREDITO"})                                       \
                  EXPECT_TRUE(ds.FieldByName(c)->Visible) << c;                                                 \
                for (const char* c : {"NOMEORIGEM", "DIFVALDEBCRED", "TIPOADVERTENCIA", "CODIGOCC", "VALORLCTOCC"}) \
                  EXPECT_FALSE(ds.FieldByName(c)->Visible) << c;                                                \
              });                                                                                               \
    EXPECT_EQ(PastasConsulta(), pastas);                                                                        \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM LCTOCTB")->Fields(0)->AsInteger(), lctos);                  \
    /* model 1: accounting only */                                                                              \
    Consultar({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pModeloImpressao", "1"},                  \
               {"pListarCentroCusto", "1"}},                                                                    \
              [&](pl::TnDMDovodOroza& t) {                                                                      \
                pl::TnClientDataSet& ds = *t.nDatasource;                                                       \
                for (const char* c : {"ORIGEM", "EVENTOCOMPLETO", "DESCEVENTO", "OUTRAEMPRESARATEIO",           \
                                      "TIPOTABDEBITO", "TIPOTABCREDITO"})                                       \
                  EXPECT_FALSE(ds.FieldByName(c)->Visible) << c;                                                \
                for (const char* c : {"CODIGOCC", "VALORLCTOCC", "CONTADEBITO", "VALORCREDITO"})                \
                  EXPECT_TRUE(ds.FieldByName(c)->Visible) << c;                                                 \
              });                                                                                               \
  }                                                                                                             \
                                                                                                                \
  /* In web mode the fields' own visibility carries the column sets. */                                        \
  TEST_F(Fixture, CtbConsultaColunasNaWeb) {                                                                    \
    CalcularJunho(1);                                                                                           \
    pl::SetEhHttp(true);                                                                                        \
    struct TFimWeb {                                                                                            \
      ~TFimWeb() { pl::SetEhHttp(false); }                                                                      \
    } fimWeb;                                                                                                   \
    for (const char* modelo : {"0", "1"})                                                                       \
      Consultar({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pModeloImpressao", modelo}},           \
                [&](pl::TnDMDovodOroza& t) {                                                                    \
                  pl::TnClientDataSet& ds = *t.nDatasource;                                                     \
                  const bool contabil = std::string(modelo) == "1";                                             \
                  for (const char* c : {"EMPRESACOMPLETA", "NOMEORIGEM", "DIFVALDEBCRED", "TIPOADVERTENCIA",    \
                                        "DESCEVENTO", "CODIGOCC", "VALORLCTOCC"})                               \
                    EXPECT_FALSE(ds.FieldByName(c)->Visible) << c;                                              \
                  for (const char* c : {"ORIGEM", "EVENTOCOMPLETO", "OUTRAEMPRESARATEIO", "TIPOTABDEBITO",      \
                                        "TIPOTABCREDITO"})                                                      \
                    EXPECT_EQ(ds.FieldByName(c)->Visible, !contabil) << c << " " << modelo;                     \
                });                                                                                             \
  }                                                                                                             \
                                                                                                                \
  /* Limited to a third party without contracts: the run receives the */                                      \
  /* contract filter "0" and no employee row is read from the payroll. */                                      \
  TEST_F(Fixture, CtbConsultaSoDeTerceiro) {                                                                    \
    CalcularJunho(1);                                                                                           \
    pl::TnClientDataSet ds;                                                                                     \
    staffdesk::CriarCamposConsultaContabil(ds);                                                                 \
    auto c = Consulta("1");                                                                                     \
    c->SetCursorConsulta(&ds).SetCompet(pl::EncodeDate(2025, 6, 1)).SetTipoCalc(1).SetCodigoLayout(-1);         \
    c->SetCodigoTerc("5");                                                                                      \
    c->Executar();                                                                                              \
    EXPECT_EQ(c->Parametros().FCodigoFuncContr, "0");                                                           \
    EXPECT_EQ(c->Parametros().FCodigoTerc, "5");                                                                \
    EXPECT_EQ(c->Parametros().FTipoArqTexto, 67);                                                               \
    EXPECT_EQ(c->Parametros().FDataLcto, pl::EncodeDate(2025, 6, 30));                                          \
    EXPECT_THROW(c->CarregarCursorConsulta(), pl::Exception); /* no employee entry, no third-party one */       \
    /* the same file with a third party: the payroll adds no employee row */                                   \
    pl::TnClientDataSet ds2;                                                                                    \
    staffdesk::CriarCamposConsultaContabil(ds2);                                                                \
    auto d = Consulta("1");                                                                                     \
    d->SetCursorConsulta(&ds2).SetCodigoTerc("5");                                                              \
    d->CarregarArquivo(Arquivo({Lancamento(1, "Ana", 1, 100.0, 0)}));                                           \
    EXPECT_EQ(ds2.RecordCount(), 1);                                                                            \
  }                                                                                                             \
                                                                                                                \
  /* A period without entries: the consultation says so, and leaves no */                                     \
  /* folder behind. */                                                                                          \
  TEST_F(Fixture, CtbConsultaSemLancamentos) {                                                                  \
    TTmpDirProprio tmp;                                                                                         \
    ASSERT_FALSE(tmp.pasta.empty());                                                                            \
    const int pastas = PastasConsulta();                                                                        \
    try {                                                                                                       \
      Consultar({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}}, [](pl::TnDMDovodOroza&) {});             \
      ADD_FAILURE() << "no error";                                                                              \
    } catch (const pl::Exception& e) {                                                                          \
      EXPECT_EQ(std::string(e.what()), "Sem dados a serem exibidos com os filtros utilizados");                 \
    }                                                                                                           \
    EXPECT_EQ(PastasConsulta(), pastas);                                                                        \
  }                                                                                                             \
                                                                                                                \
  /* Differences on the rounded cents: 0.004 balances, 0.006 is flagged on */                                  \
  /* every row of the origin; "Somente com Divergências" keeps only those. */                                  \
  TEST_F(Fixture, CtbConsultaDiferencasPorOrigem) {                                                             \
    std::vector<std::string> linhas = {Lancamento(1, "Ana", 1, 100.0, 0), Lancamento(1, "Ana", 1, 0, 100.004),  \
                                       Lancamento(2, "Bruno", 1, 100.0, 0), Lancamento(2, "Bruno", 1, 0, 100.006)}; \
    /* Carla balances over eight lines: lines 5 to 12 */                                                      \
    for (int i = 0; i < 8; ++i) linhas.push_back(Lancamento(3, "Carla", 1 + i, i % 2 ? 0 : 10.0, i % 2 ? 10.0 : 0)); \
    const std::string arquivo = Arquivo(linhas);                                                                \
    for (const std::string listar : {"1", "0"}) {                                                               \
      SCOPED_TRACE("listar " + listar);                                                                         \
      pl::TnClientDataSet ds;                                                                                   \
      staffdesk::CriarCamposConsultaContabil(ds);                                                               \
      auto c = Consulta(listar);                                                                                \
      c->SetCursorConsulta(&ds);                                                                                \
      c->CarregarArquivo(arquivo);                                                                              \
      EXPECT_TRUE(std::filesystem::exists(arquivo)); /* the file given is left in place */                                   \
      std::vector<std::string> esperado;                                                                        \
      if (listar == "1") {                                                                                      \
        esperado = {"1|0000001 - Ana|0|0|0", "10|0000003 - Carla|0|0|0", "11|0000003 - Carla|0|0|0",           \
                    "12|0000003 - Carla|0|0|0", "2|0000001 - Ana|0|0|0"};                                       \
      }                                                                                                         \
      esperado.push_back("3|0000002 - Bruno*|1|1|1");                                                        \
      esperado.push_back("4|0000002 - Bruno*|1|1|1");                                                        \
      if (listar == "1")                                                                                        \
        for (const char* i : {"5", "6", "7", "8", "9"}) esperado.push_back(std::string(i) + "|0000003 - Carla|0|0|0"); \
      std::vector<std::string> obtido;                                                                          \
      for (ds.First(); !ds.Eof(); ds.Next())                                                                    \
        obtido.push_back(ds.FieldByName("INDICE")->AsString() + "|" + ds.FieldByName("NOMEORIGEM")->AsString() + \
                         "|" + std::to_string(std::llround(ds.FieldByName("DIFVALDEBCRED")->AsFloat() * 100)) + "|" +        \
                         ds.FieldByName("ADVERTENCIA")->AsString() + "|" +                                      \
                         ds.FieldByName("TIPOADVERTENCIA")->AsString());                                        \
      EXPECT_EQ(obtido, esperado);                                                                              \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* A file that cannot be read ends the run naming the line; the */                                          \
  /* temporary folder goes in every case. */                                                                    \
  TEST_F(Fixture, CtbConsultaArquivoIlegivel) {                                                                 \
    struct Caso {                                                                                               \
      std::string linha, mensagem;                                                                              \
    };                                                                                                          \
    std::string boa = Lancamento(1, "Ana", 1, 100.0, 0);                                                        \
    std::string letras = boa;                                                                                   \
    letras.replace(0, 1, "X");                                                                                  \
    for (const Caso& caso : std::vector<Caso>{                                                                     \
             {"1|2|3", "Não foi possível ler a linha 3 do arquivo da consulta contábil: a linha tem 3 colunas, o " \
                       "leiaute tem 29."},                                                                      \
             {letras, "Não foi possível ler a linha 3 do arquivo da consulta contábil: coluna CODIGOEMPRESA: 'X' " \
                      "não é um número inteiro válido."}}) {                                                    \
      pl::TnClientDataSet ds;                                                                                   \
      staffdesk::CriarCamposConsultaContabil(ds);                                                               \
      auto leitura = Consulta("1");                                                                             \
      leitura->SetCursorConsulta(&ds);                                                                          \
      try {                                                                                                     \
        leitura->CarregarArquivo(Arquivo({boa, caso.linha}));                                                   \
        ADD_FAILURE() << "no error";                                                                            \
      } catch (const pl::Exception& e) {                                                                        \
        EXPECT_EQ(std::string(e.what()), caso.mensagem);                                                        \
      }                                                                                                         \
    }                                                                                                           \
    /* through the run: its file is unreadable, its folder is removed */                                       \
    CalcularJunho(1);                                                                                           \
    staffdesk::TnMoxOConsultaContabil::FabricaContabilizacao() = [] {                                           \
      return std::unique_ptr<TmoxOContabilizacao>(std::make_unique<teste_ctbtelas::TCtbArquivoQuebrado>());                                   \
    };                                                                                                          \
    pl::TnClientDataSet ds;                                                                                     \
    staffdesk::CriarCamposConsultaContabil(ds);                                                                 \
    auto c = Consulta("1");                                                                                     \
    c->SetCursorConsulta(&ds).SetCompet(pl::EncodeDate(2025, 6, 1)).SetTipoCalc(1).SetCodigoLayout(-1);         \
    c->Executar();                                                                                              \
    staffdesk::TnMoxOConsultaContabil::FabricaContabilizacao() = nullptr;                                       \
    const std::string pasta = c->Pasta();                                                                       \
    ASSERT_FALSE(pasta.empty());                                                                                \
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(pasta) / "quebrado.txt"));                                                  \
    EXPECT_THROW(c->CarregarCursorConsulta(), pl::Exception);                                                   \
    EXPECT_FALSE(std::filesystem::exists(pasta));                                                                            \
    EXPECT_TRUE(c->Pasta().empty());                                                                            \
  }

}  // namespace teste_ctbtelas
