// The audit run with fake audits: which audits a selection creates, which
// groups the run keeps, its parameters, its progress and a failing audit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "platform/ui/Progresso.h"
#include "wageaudit/framework/nMoxAuditores.h"
#include "wageaudit/framework/nMoxAuditoria.h"
#include "wageaudit/framework/nMoxAuditoriaTela.h"

namespace {

std::vector<std::string> Classes(const TnMoxAuditor& g) {
  std::vector<std::string> r;
  for (const auto& a : g.Auditorias()) r.push_back(a->TabelaAuditoria());
  return r;
}

// What the fake audits saw and did.
struct TDiario {
  std::vector<std::string> executadas;
  std::vector<std::string> limpezas;
  const pl::TParams* params = nullptr;
};

class TAuditoriaFalsa : public TnMoxAuditoriaBase {
 public:
  TAuditoriaFalsa(std::string nome, TDiario& diario, bool falhar = false, int achados = 0)
      : FNome(std::move(nome)), FDiario(diario), FFalhar(falhar), FAchados(achados) {}
  std::string Descricao() const override { return "Falsa " + FNome; }
  std::string Cadastro() const override { return {}; }
  std::string TabelaAuditoria() const override { return FNome; }
  void Executar(const pl::TParams& AParams) override {
    struct Limpeza {
      TAuditoriaFalsa& a;
      ~Limpeza() { a.FDiario.limpezas.push_back(a.FNome); }
    } limpeza{*this};
    FDiario.executadas.push_back(FNome);
    FDiario.params = &AParams;
    if (FFalhar) throw pl::Exception("Falha da auditoria " + FNome);
    for (int i = 0; i < FAchados; ++i) AddResultado(1, 0, FNome + " achado", {1, i});
  }

 private:
  std::string FNome;
  TDiario& FDiario;
  bool FFalhar;
  int FAchados;
};

class TGrupoFalso : public TnMoxAuditor {
 public:
  TGrupoFalso(std::string descricao, std::vector<std::shared_ptr<IAuditoria>> auditorias,
              pl::TnFraProgresso* progresso = nullptr)
      : TnMoxAuditor("", progresso) {
    SetDescricao(std::move(descricao));
    Auditorias() = std::move(auditorias);
  }
};

}  // namespace

TEST(AuditoriaGrupos, UmCodigoRepetidoCriaSuaAuditoriaUmaVez) {
  TnMoxAuditor13Salario g("301;301", nullptr);
  EXPECT_EQ(g.Descricao(), "13º Salário");
  EXPECT_EQ(Classes(g), std::vector<std::string>{"TnMoxAuditoria13SalarioAdiantamento"});
  TnMoxAuditor13Salario todos("304;302;303;301", nullptr);
  EXPECT_EQ(Classes(todos),
            (std::vector<std::string>{
                "TnMoxAuditoria13SalarioAdiantamento", "TnMoxAuditoria13SalarioEventoFaltante",
                "TMoxAuditoria13SalarioPerdaDeAvoPorFalta", "TnMoxAuditoria13SalarioAfastPorAcidTrabalho"}));
}

TEST(AuditoriaGrupos, Codigo910CadaGrupoComSeuEspacoDeCodigos) {
  TnMoxAuditorContabilizacao contabil("910", nullptr);
  EXPECT_EQ(Classes(contabil),
            (std::vector<std::string>{"TnMoxAuditoriaCalculosProvento", "TnMoxAuditoriaCalculosDesconto",
                                      "TnMoxAuditoriaCalculosOutros", "TnMoxAuditoriaCalculosLocalContabil",
                                      "TnMoxAuditoriaCalculosDiferencaValor"}));
  TnMoxAuditorEsocial esocial("910", nullptr);
  EXPECT_EQ(Classes(esocial), std::vector<std::string>{"TnMoxAuditoriaUFPais"});
  // 950 of the eSocial group and 2000 of the company group are the same audit.
  EXPECT_EQ(Classes(TnMoxAuditorEsocial("950", nullptr)),
            std::vector<std::string>{"TnMoxAuditoriaPercPartRatGPS"});
  EXPECT_EQ(Classes(TnMoxAuditorEmpresa("2000;950", nullptr)),
            std::vector<std::string>{"TnMoxAuditoriaPercPartRatGPS"});
  EXPECT_EQ(TnMoxAuditorCalculoComplementar("", nullptr).Descricao(), " Regimes/Portes/Aliquotas");
  // 9999 comes first in the accounting group whatever the selection's order.
  EXPECT_EQ(
      Classes(TnMoxAuditorContabilizacao("980;9999", nullptr)),
      (std::vector<std::string>{"TnMoxAuditoriaEmpresaNaoContabiliza", "TnMoxAuditoriaListarLancamentos"}));
}

TEST(AuditoriaGrupos, UmaAuditoriaAindaNaoConstruidaLevantaAoExecutar) {
  // A class the run does not know is a seam that raises when executed.
  auto a = CriarAuditoria("TnMoxAuditoriaDeOutroModulo");
  TnMoxAuditoria run;
  try {
    a->Executar(*run.Pegarparametros());
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "TnMoxAuditoriaDeOutroModulo.Executar: não disponível ainda");
  }
  EXPECT_EQ(TnMoxAuditorEsocial::TabelaIgnorar().size(), 28u);
}

TEST(AuditoriaRun, GrupoSemAuditoriasNaoEntraESemGruposNadaRoda) {
  TnMoxAuditoria run;
  pl::TnFraProgresso progresso([](const pl::TnEstadoProgresso&) {});
  progresso.ConfigurarProgressoTotal(99);
  run.Progresso = &progresso;
  run.AddAuditor(std::make_unique<TnMoxAuditorEscala>("301", &progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorHistoricos>("", &progresso));
  EXPECT_TRUE(run.Auditores().empty());
  run.Executar();
  EXPECT_EQ(progresso.Estado().Total, 0);

  TnMoxAuditoriaTela tela;
  TnParametrosTelaAuditoria p;
  p.pAuditoria = "";
  tela.Executar(p, &progresso);
  EXPECT_TRUE(tela.Auditoria()->Auditores().empty());
  EXPECT_TRUE(tela.Linhas().empty());
  EXPECT_EQ(tela.Mensagem(), "Nenhum problema encontrado pela auditoria.");
}

TEST(AuditoriaRun, PegarparametrosDaOsQuatorzeParametrosEmOrdem) {
  TnMoxAuditoria run;
  run.CompetIni = 45292;  // 01/01/2024
  run.Empresas = "1..3";
  run.GrupoProcess = 7;
  run.ListarLancamento = true;
  const auto p = run.Pegarparametros();
  const std::vector<std::string> nomes{"pCompetIni",
                                       "pCompetFin",
                                       "pEmpresas",
                                       "pFiliais",
                                       "pGrupoProcess",
                                       "pCodigoTipoCalc",
                                       "pCodigoPerCalculo",
                                       "pListarLancamentos",
                                       "pDataInicialFolha",
                                       "pDataFinalFolha",
                                       "pCompet",
                                       "pEmpresasContabilizaSim",
                                       "pEmpresasContabilizaNao",
                                       "pDataLimiteDemitidos"};
  ASSERT_EQ(p->Count(), 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ((*p)[i].Name(), nomes[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(p->ParamByName("pCompetIni").AsDateTime(), 45292);
  EXPECT_EQ(p->ParamByName("pCompetFin").AsDateTime(), 0);
  EXPECT_EQ(p->ParamByName("pDataLimiteDemitidos").AsDateTime(), 0);
  EXPECT_EQ(p->ParamByName("pEmpresas").AsString(), "1..3");
  EXPECT_EQ(p->ParamByName("pGrupoProcess").AsInteger(), 7);
  EXPECT_TRUE(p->ParamByName("pListarLancamentos").AsBoolean());
  EXPECT_EQ(p->ParamByName("pFiliais").AsString(), "");
}

TEST(AuditoriaRun, UmaAuditoriaQueFalhaParaORunDepoisDaSuaLimpeza) {
  TDiario d;
  TnMoxAuditoria run;
  run.AddAuditor(std::make_unique<TGrupoFalso>(
      "A", std::vector<std::shared_ptr<IAuditoria>>{std::make_shared<TAuditoriaFalsa>("a1", d, false, 2),
                                                    std::make_shared<TAuditoriaFalsa>("a2", d, true),
                                                    std::make_shared<TAuditoriaFalsa>("a3", d)}));
  run.AddAuditor(std::make_unique<TGrupoFalso>(
      "B", std::vector<std::shared_ptr<IAuditoria>>{std::make_shared<TAuditoriaFalsa>("b1", d)}));
  try {
    run.Executar();
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Falha da auditoria a2");
  }
  EXPECT_EQ(d.executadas, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(d.limpezas, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(run.ParametrosEmUso(), nullptr);  // freed on the way out
  // The audits already run keep their findings; groups and audits stay alive.
  EXPECT_EQ(run.Auditores()[0]->Auditorias()[0]->Resultados().size(), 2u);
  EXPECT_TRUE(run.Auditores()[1]->Auditorias()[0]->Resultados().empty());
}

TEST(AuditoriaRun, ExecutaGruposEAuditoriasEmOrdemComUmConjuntoDeParametros) {
  TDiario d;
  // Each step as the clerk sees it: "group step/total | audit step/total".
  std::vector<std::string> passos;
  std::string ultimo;
  pl::TnFraProgresso progresso([&](const pl::TnEstadoProgresso& e) {
    const std::string parcial = e.TextoParcial + " " + std::to_string(e.PosicaoParcial);
    if (e.PosicaoParcial == 0 || parcial == ultimo) return;  // only the audits' steps
    ultimo = parcial;
    passos.push_back(e.Texto + " " + std::to_string(e.Posicao) + "/" + std::to_string(e.Total) + " | " +
                       e.TextoParcial + " " + std::to_string(e.PosicaoParcial) + "/" +
                       std::to_string(e.TotalParcial));
  });
  TnMoxAuditoria run;
  run.Progresso = &progresso;
  run.AddAuditor(std::make_unique<TGrupoFalso>(
      "A",
      std::vector<std::shared_ptr<IAuditoria>>{std::make_shared<TAuditoriaFalsa>("a1", d),
                                               std::make_shared<TAuditoriaFalsa>("a2", d)},
      &progresso));
  run.AddAuditor(std::make_unique<TGrupoFalso>(
      "B", std::vector<std::shared_ptr<IAuditoria>>{std::make_shared<TAuditoriaFalsa>("b1", d)}, &progresso));
  run.AddAuditor(std::make_unique<TGrupoFalso>(
      "C", std::vector<std::shared_ptr<IAuditoria>>{std::make_shared<TAuditoriaFalsa>("c1", d)}, &progresso));
  run.Executar();
  EXPECT_EQ(d.executadas, (std::vector<std::string>{"a1", "a2", "b1", "c1"}));
  // The bars move one step per group and per audit: the run ends at 3 of 3.
  EXPECT_EQ(passos, (std::vector<std::string>{"A 1/3 | Falsa a1 1/2", "A 1/3 | Falsa a2 2/2",
                                              "B 2/3 | Falsa b1 1/1", "C 3/3 | Falsa c1 1/1"}));
  EXPECT_EQ(progresso.Estado().Posicao, 3);
  EXPECT_EQ(progresso.Estado().Total, 3);
  EXPECT_EQ(run.ParametrosEmUso(), nullptr);

  // One audit by its indexes.
  d.executadas.clear();
  passos.clear();
  run.ExecutarAuditoria(0, 1);
  EXPECT_EQ(d.executadas, std::vector<std::string>{"a2"});
  EXPECT_EQ(passos, std::vector<std::string>{"A 1/1 | Falsa a2 1/1"});
  EXPECT_THROW(run.ExecutarAuditoria(0, 5), std::out_of_range);
}

TEST(AuditoriaTela, SelecaoDoRamoContabilGanha9999QuandoAlgumaEmpresaNaoContabiliza) {
  TnParametrosTelaAuditoria p;
  p.pAuditoria = "920";
  p.pEmpresasContabilizaNao = "3";
  EXPECT_EQ(TnMoxAuditoriaTela::Selecao(p), "920;9999");
  p.pEmpresasContabilizaNao = "";
  EXPECT_EQ(TnMoxAuditoriaTela::Selecao(p), "920");
  p.pAuditoria = "950";  // not in the accounting test
  p.pEmpresasContabilizaNao = "3";
  EXPECT_EQ(TnMoxAuditoriaTela::Selecao(p), "950");
}

TEST(AuditoriaTela, OsParametrosDaTelaChegamAoRun) {
  TnMoxAuditoriaTela tela;
  TnParametrosTelaAuditoria p;
  p.pAuditoria = "201";
  p.pCompetIni = 45292;
  p.pCompetFin = 45322;
  p.pCodigoEmpresa = "1;2";
  p.pCodigoEstab = "1";
  p.pCodigoTipoCalc = 20;
  p.pCodigoPerCalculo = "x";
  EXPECT_THROW(tela.Executar(p, nullptr), pl::Exception);  // the schedule audit is a seam
  EXPECT_TRUE(tela.Linhas().empty());
  const TnMoxAuditoria& run = *tela.Auditoria();
  EXPECT_EQ(run.CompetIni, 45292);
  EXPECT_EQ(run.CompetFin, 45322);
  EXPECT_EQ(run.Empresas, "1;2");
  EXPECT_EQ(run.CodigoTipoCalc, 20);
  EXPECT_EQ(run.CodigoPerCalculo, 0);
  EXPECT_FALSE(run.ListarLancamento);
  ASSERT_EQ(run.Auditores().size(), 1u);
  EXPECT_EQ(run.Auditores()[0]->Descricao(), "Horários");
}
