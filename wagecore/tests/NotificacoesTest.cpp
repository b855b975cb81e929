// The personnel-notification manager on in-memory configuration cursors:
// the company's row or the system row, the context digits, the enabling of
// the checks by calculation type, the failure message and the order of rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::Variant;
using teste_container::Cursor;
using teste_container::TColuna;

// Column names of the configuration cursors from position 2 on.
const char* const kColunas[] = {"NOTFERIAS",
                                "NOTFERIASQTDDIASANTES",
                                "NOTBASEAVISOS",
                                "NOTPERIODOSAVISAR",
                                "NOTAVISAPROGFERIAS",
                                "NOTVENCCONTRATEXP",
                                "NOTCONSIDCONTARTOEXP",
                                "NOTHISTEFETIVACAO",
                                "NOTVENCCNH",
                                "NOTCNHQTDDIASANTES",
                                "NOTCNHCONTNUADA",
                                "NOTVENCEXAMEMED",
                                "NOTEXAMEPERIODICOS",
                                "NOTEXAMEQTDDIASANTES",
                                "NOTEXAMERETTRABALHO",
                                "NOTEXAMEMUDFUNCAO",
                                "NOTEXAMECONTINUADO",
                                "NOTFALTADOC",
                                "NOTVACINFREQ",
                                "NOTEVENTOCALC",
                                "NOTESTABILIDADE",
                                "NOT30ANTESDATABASE",
                                "NOTFERIASDOBRO",
                                "NOTAVISOPREVIOPROP",
                                "NOTPERIODOSCONFLIT",
                                "NOTRETAFAST",
                                "NOTRETAFASTQTDDIASANTES",
                                "NOTDEBITOFOLHA",
                                "NOTVALIDADESEGUROVIDA",
                                "NOTSEGVIDAQTDDIASANTES",
                                "NOTSEGVIDACONTINUADA",
                                "NOTPROGFERIASQTDDIASANTES",
                                "NOTVENCONTEXPQTDDIASANTES",
                                "NOTAVISOPREVIO",
                                "NOTAVISOPREVIOQTDDIASANTES",
                                "NOTAVISOPREVIORESCISAOCALC",
                                "NOTDATASINDICATOCATEG",
                                "NOTDATASINDCATQTDDIASANTES"};

using TLinhaCfg = std::map<std::string, std::string>;  // column -> value; others empty

std::vector<Variant> Linha(const Variant& empresa, const Variant& nome, const TLinhaCfg& valores) {
  std::vector<Variant> l{empresa, nome};
  for (const char* c : kColunas) {
    auto it = valores.find(c);
    l.push_back(it == valores.end() ? Variant::Null() : Variant(it->second));
  }
  return l;
}

std::vector<TColuna> Colunas(pl::TFieldType tipoEmpresa) {
  std::vector<TColuna> col{{"CODIGOEMPRESA", tipoEmpresa}, {"NOMEEMPRESA", pl::ftString}};
  for (const char* c : kColunas) col.push_back({c, pl::ftString});
  return col;
}

// Every check on; every context column "123".
TLinhaCfg TudoLigado() {
  TLinhaCfg l;
  for (const char* c : kColunas) l[c] = "1";
  for (const char* c : {"NOTFERIAS", "NOTAVISAPROGFERIAS", "NOTVENCCONTRATEXP", "NOTHISTEFETIVACAO",
                        "NOTVENCCNH", "NOTVENCEXAMEMED", "NOTFALTADOC", "NOTRETAFAST", "NOTDEBITOFOLHA",
                        "NOTVALIDADESEGUROVIDA", "NOTAVISOPREVIO", "NOTDATASINDICATOCATEG"})
    l[c] = "123";
  return l;
}

class Notificacoes : public ::testing::Test {
 protected:
  // A container of company `empresa` with the system row and the rows of
  // the companies given.
  void Preparar(int empresa, int tipoCalc, const TLinhaCfg& sistema,
                const std::vector<std::pair<int, TLinhaCfg>>& empresas = {}) {
    c = std::make_unique<TCalculoContainer>();
    c->FCodigoEmpresa = empresa;
    c->FCodigoFuncContr = 7;
    c->FCodigoTipoCalc = static_cast<std::uint8_t>(tipoCalc);
    c->FCompet = pl::EncodeDate(2024, 3, 1);
    c->FDataInicial = c->FCompet;
    c->FDataFinal = pl::EncodeDate(2024, 3, 31);
    c->FcurMoxNotificacao = Cursor(Colunas(pl::ftString), {Linha("0", "0", sistema)});
    std::vector<std::vector<Variant>> linhas;
    for (const auto& [e, l] : empresas) linhas.push_back(Linha(e, "Empresa " + std::to_string(e), l));
    c->FcurMoxNotificacaoEmp = Cursor(Colunas(pl::ftInteger), linhas, "CODIGOEMPRESA");
    std::vector<TColuna> cfg;
    for (int i = 0; i < 30; ++i)
      cfg.push_back({i == 0    ? "CODIGOEMPRESA"
                     : i == 26 ? "NOMEEMPRESA"
                               : "C" + std::to_string(i),
                     i == 26 ? pl::ftString : pl::ftInteger});
    std::vector<Variant> linhaCfg(30, Variant(0));
    linhaCfg[0] = empresa;
    linhaCfg[26] = "Comercial Alfa";
    c->FcurCfgEmpresaMox = Cursor(cfg, {linhaCfg}, "CODIGOEMPRESA");
    c->FGerenteAviso = &aviso;
  }
  void Carregar(std::uint8_t contexto) {
    g.SetContexto(contexto);
    g.GetFiltros().Clear();
    g.GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(c.get()));
    g.CarregarConfiguracoes();
  }
  template <class T>
  bool Ligada() {
    for (const auto& ch : g.GetChecagens().Itens())
      if (dynamic_cast<T*>(ch.get())) return ch->GetHabilitado();
    ADD_FAILURE() << "checagem ausente";
    return false;
  }

  pl::TnAviso aviso;
  std::unique_ptr<TCalculoContainer> c;
  TnMoxGerenteNotificacao g;
};

TEST_F(Notificacoes, AsVinteChecagensNaOrdemComSeusTitulos) {
  const std::vector<std::string> titulos = {"Férias Vencidas",
                                            "Programação de Férias",
                                            "Contratos de Experiência",
                                            "Alteração de Salário na Efetivação da Experiência",
                                            "Carteira de Habilitação",
                                            "Exames Médicos Periódicos",
                                            "Exames de Retorno ao Trabalho",
                                            "Exames de Mudança de Função",
                                            "Documentos Pendentes",
                                            "Documentação de Dependentes",
                                            "Eventos Calculados",
                                            "Estabilidade",
                                            "30 dias anterior a data base",
                                            "Aviso Prévio Proporcional",
                                            "Afastamentos",
                                            "Retorno Afastamento",
                                            "Débitos de Folha de Pagamento",
                                            "Seguro de Vida",
                                            "Aviso Prévio",
                                            "Data Base Categoria - Dissídio Coletivo"};
  ASSERT_EQ(g.GetChecagens().Count(), 20);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(g.GetChecagens().Get(i).GetTitulo(), titulos[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(g.GetChecagens().Get(i).GetHabilitado());
    // The union base-date rows are about a union: only their own captions.
    EXPECT_EQ(g.GetChecagens().Get(i).PegarDescrPropriedade("NomeFunc"), i == 19 ? "NomeFunc" : "Nome Empregado");
  }
  EXPECT_EQ(g.GetChecagens().Get(19).PegarDescrPropriedade("CodigoEmpresa"), "Empresa");
  EXPECT_EQ(g.GetChecagens().Get(9).PegarDescrPropriedade("NomeDependente"), "Dependente ");
  EXPECT_EQ(g.GetChecagens().Get(9).PegarDescrPropriedade("DataVacinacao"), " Data Vacinação");
  EXPECT_EQ(g.GetChecagens().Get(16).PegarDisplayFormat("Saldo"), "#,##0.00");
}

// Context digits against the display context (1 run, 0 consultation, 2
// selection filter), and the two flags valid only in the run.
TEST_F(Notificacoes, DigitosDeContextoDizemEmQueTelaAChecagemAparece) {
  const struct {
    std::string digitos;
    std::uint8_t contexto;
    bool esperado;
  } casos[] = {{"12", 1, true}, {"12", 0, true}, {"12", 2, false}, {"", 1, false},   {"", 0, false},
               {"", 2, false},  {"3", 2, true},  {"3", 1, false},  {"123", 0, true}, {"2", 1, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE("'" + k.digitos + "' contexto " + std::to_string(k.contexto));
    Preparar(1, tncfNormal,
             {{"NOTFERIAS", k.digitos},
              {"NOTVALIDADESEGUROVIDA", k.digitos},
              {"NOTVACINFREQ", "1"},
              {"NOTEVENTOCALC", "1"}});
    Carregar(k.contexto);
    EXPECT_EQ(g.FNotFerias, k.esperado);
    EXPECT_EQ(g.FNotVencSegVida, k.esperado);
    EXPECT_EQ(Ligada<TnMoxNotChecagemFerias>(), k.esperado);
    EXPECT_EQ(g.FNotFaltaDocDepend, k.contexto == 1);
    EXPECT_EQ(g.FNotEvento, k.contexto == 1);
  }
}

TEST_F(Notificacoes, EmpresaSemLinhaPropriaUsaALinhaDoSistema) {
  TLinhaCfg sistema{{"NOTFERIAS", "1"}, {"NOTFERIASQTDDIASANTES", "25..30"}, {"NOTCONSIDCONTARTOEXP", "3"}};
  TLinhaCfg propria{{"NOTFERIAS", "2"}, {"NOTFERIASQTDDIASANTES", "10;20"}, {"NOTCONSIDCONTARTOEXP", "2"}};
  Preparar(9, tncfNormal, sistema, {{5, propria}});
  Carregar(1);
  EXPECT_EQ(g.FCodigoEmpresa, 9);
  EXPECT_EQ(g.FNomeEmpresa, "Comercial Alfa");
  EXPECT_TRUE(g.FNotFerias);
  EXPECT_EQ(g.FNotFeriasQtdDiasAntes, "25..30");
  EXPECT_EQ(g.FNotConsidContratoExp, 3);
  EXPECT_EQ(g.FCompet, pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(g.FDataFinal, pl::EncodeDate(2024, 3, 31));

  Preparar(5, tncfNormal, sistema, {{5, propria}});
  Carregar(1);
  EXPECT_FALSE(g.FNotFerias) << "a linha da empresa vale, mesmo desligando";
  EXPECT_EQ(g.FNotFeriasQtdDiasAntes, "10;20");
  EXPECT_EQ(g.FNotConsidContratoExp, 2);
}

TEST_F(Notificacoes, ContratoDeExperienciaQueNaoEhNumeroVale0) {
  for (const auto& [texto, esperado] :
       std::vector<std::pair<std::string, int>>{{"", 0}, {"x", 0}, {" 3", 3}, {"1", 1}}) {
    Preparar(1, tncfNormal, {{"NOTCONSIDCONTARTOEXP", texto}});
    g.FNotConsidContratoExp = 9;
    Carregar(1);
    EXPECT_EQ(g.FNotConsidContratoExp, esperado) << "'" << texto << "'";
  }
}

// Which checks each calculation type sets: the fifteen monthly ones in 1, 20,
// 21 and 23, the four termination ones in 60 and 61, the events check on in
// any type; the others keep their flag.
TEST_F(Notificacoes, HabilitacaoDasChecagensPeloTipoDeCalculo) {
  const struct {
    int tipo;
    bool mensais, rescisao;
  } casos[] = {{tncfNormal, true, false},
               {tncfDecTerAdiant, true, false},
               {tncfDecTerSal, true, false},
               {tncfDecTerSalMesDif, true, false},
               {tncfRescisao, false, true},
               {tncfRescisaoCompl, false, true},
               {2, false, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE("tipo " + std::to_string(k.tipo));
    // First every flag off, then every setting on: a type only switches
    // on what it sets.
    for (auto& ch : g.GetChecagens().Itens()) ch->SetHabilitado(false);
    Preparar(1, k.tipo, TudoLigado());
    Carregar(1);
    for (const auto& ch : g.GetChecagens().Itens()) {
      const bool rescisao = dynamic_cast<TnMoxNotChecagemEstab*>(ch.get()) ||
                            dynamic_cast<TnMoxNotChecagem30AntDataBase*>(ch.get()) ||
                            dynamic_cast<TnMoxNotChecagemAvPrevioProp*>(ch.get()) ||
                            dynamic_cast<TnMoxNotChecagemPerConflit*>(ch.get());
      const bool evento = dynamic_cast<TnMoxNotChecagemEvento*>(ch.get()) != nullptr;
      const bool esperado = evento || (rescisao ? k.rescisao : k.mensais);
      EXPECT_EQ(ch->GetHabilitado(), esperado) << ch->GetTitulo();
    }
  }
  // In a termination the monthly checks keep what they had; settings all
  // off switch off a monthly check in a monthly run but not the events one.
  Preparar(1, tncfNormal, TudoLigado());
  Carregar(1);
  Preparar(1, tncfRescisao, {});
  Carregar(1);
  EXPECT_TRUE(Ligada<TnMoxNotChecagemFerias>());
  EXPECT_FALSE(Ligada<TnMoxNotChecagemEstab>());
  EXPECT_TRUE(Ligada<TnMoxNotChecagemEvento>());
  Preparar(1, tncfNormal, {});
  Carregar(1);
  EXPECT_FALSE(Ligada<TnMoxNotChecagemFerias>());
  EXPECT_TRUE(Ligada<TnMoxNotChecagemEvento>());
}

TEST_F(Notificacoes, ExamesDeRetornoEMudancaPedemTambemOExameMedico) {
  const struct {
    std::string exame, retorno, mudanca;
    bool ret, mud;
  } casos[] = {{"1", "1", "0", true, false}, {"1", "0", "1", false, true}, {"2", "1", "1", false, false}};
  for (const auto& k : casos) {
    Preparar(
        1, tncfNormal,
        {{"NOTVENCEXAMEMED", k.exame}, {"NOTEXAMERETTRABALHO", k.retorno}, {"NOTEXAMEMUDFUNCAO", k.mudanca}});
    Carregar(1);
    EXPECT_EQ(Ligada<TnMoxNotChecagemRetornoTrab>(), k.ret) << k.exame << k.retorno << k.mudanca;
    EXPECT_EQ(Ligada<TnMoxNotChecagemMudancaFunc>(), k.mud) << k.exame << k.retorno << k.mudanca;
  }
}

TEST_F(Notificacoes, ConfiguracaoVaziaNaoMudaNada) {
  Preparar(1, tncfNormal, {{"NOTFERIAS", "1"}});
  Carregar(1);
  ASSERT_TRUE(g.FNotFerias);
  Preparar(2, tncfNormal, {});
  c->FcurMoxNotificacao = Cursor(Colunas(pl::ftString), {});
  Carregar(1);
  EXPECT_EQ(g.FCodigoEmpresa, 1) << "a empresa anterior fica";
  EXPECT_TRUE(g.FNotFerias);
}

TEST_F(Notificacoes, QualquerFalhaAoCarregarDaAMensagemDasConfiguracoes) {
  const std::string msg =
      "Problema encontrado ao obter os parâmetros de Notificações, verifique as configurações.";
  g.SetContexto(1);
  try {
    g.CarregarConfiguracoes();
    FAIL() << "sem filtro";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.what(), msg);
  }
  g.GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(nullptr));
  EXPECT_THROW(g.CarregarConfiguracoes(), pl::Exception) << "sem container";

  // A flag column that is no truth value: what was read before it stays.
  Preparar(1, tncfNormal, {{"NOTFERIAS", "1"}, {"NOTVACINFREQ", "talvez"}});
  try {
    Carregar(1);
    FAIL() << "valor lógico inválido";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.what(), msg);
  }
  EXPECT_TRUE(g.FNotFerias);
  EXPECT_EQ(g.FCodigoEmpresa, 1);
}

TEST_F(Notificacoes, OrdenarPorEmpresaTituloEFuncionarioComoTexto) {
  Preparar(1, tncfNormal, {});
  Carregar(1);
  pl::TnNotChecagem& ferias = g.GetChecagens().Get(0);      // "Férias Vencidas"
  pl::TnNotChecagem& cnh = g.GetChecagens().Get(4);         // "Carteira de Habilitação"
  pl::TnNotChecagem& sindicato = g.GetChecagens().Get(19);  // "Data Base Categoria - ..."
  auto func = [&](int empresa, pl::TnNotChecagem& ch, int contrato) {
    auto n = std::make_unique<TnMoxNotNotificacaoFunc>();
    n->CodigoEmpresa = empresa;
    n->CodigoFuncContr = contrato;
    n->Checagem = &ch;
    g.GetNotificacoes().Add(std::move(n));
  };
  func(9, cnh, 1);
  func(10, ferias, 20);
  func(10, ferias, 3);
  func(10, cnh, 5);
  auto sind = std::make_unique<TnMoxNotNotificacaoDataSindicatoCateg>();
  sind->CodigoEmpresa = 10;
  sind->CodigoSind = 4;
  sind->Checagem = &sindicato;
  g.GetNotificacoes().Add(std::move(sind));
  g.Ordenar();
  std::vector<std::string> ordem;
  for (const auto& n : g.GetNotificacoes().Itens()) {
    const auto& e = dynamic_cast<const pl::TnNotNotificacaoEmp&>(*n);
    ordem.push_back(
        std::to_string(e.CodigoEmpresa) + "/" + n->Checagem->GetTitulo().substr(0, 1) + "/" +
        std::to_string(n->Contrato()
                           ? n->Contrato()
                           : dynamic_cast<const TnMoxNotNotificacaoDataSindicatoCateg&>(*n).CodigoSind));
  }
  EXPECT_EQ(ordem, (std::vector<std::string>{"10/C/5", "10/D/4", "10/F/20", "10/F/3", "9/C/1"}));
}

TEST_F(Notificacoes, LinhaDoFuncionarioTomaEmpresaDoGerenteENomeDoCursor) {
  Preparar(1, tncfNormal, {});
  Carregar(1);
  c->FcurFuncionario =
      Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"NOMEFUNC", pl::ftString}}, {{1, 7, "Ana Lima"}});
  TnMoxNotNotificacaoFunc linha(g);
  EXPECT_EQ(linha.CodigoEmpresa, 1);
  EXPECT_EQ(linha.NomeEmpresa, "Comercial Alfa");
  EXPECT_EQ(linha.CodigoFuncContr, 7);
  EXPECT_EQ(linha.NomeFunc, "Ana Lima");
}

}  // namespace
