#pragma once
// The convocation simulation over a database. The benefit and voucher
// screens it drives are replaced by test screens registered under their
// names: they note what they are handed and write one quantity per worker of
// the convocation, so the run's rollback and the benefit dataset can be
// checked; one test also replaces the intermittent calculation to give the
// receipts known results.
#include <map>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/tests/support/CasosIntermitenteCalculo.h"

namespace teste {

struct TChamadaSimulada {
  std::string Classe, Compet, DataInicial, DataFinal, Convocacao, Descontar;
};

inline std::vector<TChamadaSimulada>& Chamadas() {
  static std::vector<TChamadaSimulada> c;
  return c;
}
inline std::string& ClasseQueFalha() {
  static std::string c;
  return c;
}

// 0 benefits, 1 transport voucher, 2 meal voucher, 3 intermittent calculation.
template <int Tipo>
class TTelaSimuladaTeste : public pl::TnDMDovodOroza {
 public:
  static constexpr const char* kClasses[] = {"TnMoxDPCalculoBeneficio", "TnmoxDPCalculoVtNP", "TnMoxDPCalculoRefeicao",
                                             "TnmoxDPCalculoIntermitente"};
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    if (Tipo == 3) return Calcular();
    Chamadas().push_back({kClasses[Tipo], Param("Compet"), Param("DataInicial"), Param("DataFinal"),
                          Param("PConvocacao"), Param("pDescontarMesAnterior")});
    if (ClasseQueFalha() == kClasses[Tipo] && Chamadas().size() % 3 == 2) throw pl::Exception("Falha simulada");
    pl::TDateTime compet = 0, dia = 0;
    pl::TryStrToDateTime(Param("Compet"), compet);
    pl::TryStrToDateTime(Param("DataInicial"), dia);
    auto vinculos = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCCONTRINTERMITENTE WHERE CODIGOCONVOCACAO = :C",
                                    pl::Variant(pl::StrToIntDef(Param("PConvocacao"), 0)));
    for (vinculos->First(); !vinculos->Eof(); vinculos->Next()) {
      const pl::Variant v = pl::VarArrayOf({vinculos->Fields(0)->AsInteger(), pl::Variant::FromDate(compet),
                                            pl::Variant::FromDate(dia)});
      if (Tipo == 0)
        pl::ExecutarSQLDireto("INSERT INTO BENEFICIOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOOUTEMP, "
                              "TIPOBENEFICIO, DATABENEFICIO, QTDEBENEFICIO, VALORBENEFICIO) VALUES (1, :F, :C, 1, 1, :D, 2, 5)", v);
      else if (Tipo == 1)
        pl::ExecutarSQLDireto("INSERT INTO QTDEVTRANSPDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOESCVT, "
                              "CODIGOLINHAVT, DATA, QTDEPASSE, VALORPASSE) VALUES (1, :F, :C, 1, 1, :D, 2, 5)", v);
      else
        pl::ExecutarSQLDireto("INSERT INTO REFEICAOQTDEDET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, "
                              "CODIGOESCALAREFEICAO, DATAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, QTDEREFEICAO, "
                              "VALORREFEICAO) VALUES (1, :F, :C, 1, :D, 1, 1, 2, 5)", v);
    }
  }

 private:
  // Receipts of the competence with known results: contract 1 two earnings
  // (1, 2) and a discount (500), contract 2 only the discount, and the FGTS
  // and employer INSS of contract 1.
  void Calcular() {
    pl::TDateTime compet = 0;
    pl::TryStrToDateTime("01/" + Param("Compet"), compet);
    const int conv = pl::StrToIntDef(Param("CodigoConvocacao"), 0);
    for (int contrato : {1, 2}) {
      pl::ExecutarSQLDireto("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
                            "SEQRECIBOINTERMITENTE, CODIGOTIPOCALC) VALUES (1, :F, :C, :M, 1, 1)",
                            pl::VarArrayOf({contrato, conv, pl::Variant::FromDate(compet)}));
      std::vector<std::pair<int, double>> eventos = {{500, 30}};
      if (contrato == 1) eventos = {{1, 400}, {2, 60}, {500, 35}, {502, 36.8}, {5041, 92}};
      for (auto [evento, valor] : eventos)
        pl::ExecutarSQLDireto("INSERT INTO INTERMITENTEEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
                              "SEQRECIBOINTERMITENTE, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, "
                              ":F, :C, :M, 1, :E, 460, 1, :V)",
                              pl::VarArrayOf({contrato, conv, pl::Variant::FromDate(compet), evento, valor}));
    }
  }
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "Empresas", .Tipo = pl::TnTipoValor::Texto},      {.Alias = "Estabelecimentos", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "Funcionarios", .Tipo = pl::TnTipoValor::Texto},  {.Alias = "Organogramas", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "Compet", .Tipo = pl::TnTipoValor::Texto},        {.Alias = "PConvocacao", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "DataInicial", .Tipo = pl::TnTipoValor::Texto},   {.Alias = "DataFinal", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "pDescontarMesAnterior", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "CodigoEmpresa", .Tipo = pl::TnTipoValor::Texto}, {.Alias = "CodigoConvocacao", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "CodigoEstab", .Tipo = pl::TnTipoValor::Texto},   {.Alias = "Organs", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "CodigoFuncContr", .Tipo = pl::TnTipoValor::Texto}, {.Alias = "DataPgto", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "Simulado", .Tipo = pl::TnTipoValor::Texto}};
};

class SimulaConvocacao : public CalculoIntermitente {
 protected:
  // What the report receives: the rows of each dataset as "FIELD=value;..." texts.
  struct TSink : pl::IReportSink {
    void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>&,
                   const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& ds) override {
      Nome = std::string(nome);
      for (const auto& [n, d] : ds) {
        auto& linhas = Linhas[n];
        auto c = pl::CloneCDS(*const_cast<pl::TnClientDataSet*>(d));
        for (c->First(); !c->Eof(); c->Next()) {
          std::string l;
          for (int i = 0; i < c->FieldCount(); ++i)
            l += c->Fields(i)->FieldName() + "=" + pl::VarToStr(c->Fields(i)->AsVariant()) + ";";
          linhas.push_back(l);
        }
      }
    }
    std::string Nome;
    std::map<std::string, std::vector<std::string>> Linhas;
  };

  template <int Tipo>
  void Registrar() {
    pl::TnClassInfo info;
    info.Nome = TTelaSimuladaTeste<Tipo>::kClasses[Tipo];
    info.Fabrica = []() -> pl::TPersistentObj* { return new TTelaSimuladaTeste<Tipo>(); };
    ids_.push_back(pl::nRegisterClass(std::move(info)));
  }
  void SetUp() override {
    CalculoIntermitente::SetUp();
    if (IsSkipped()) return;
    Chamadas().clear();
    ClasseQueFalha().clear();
    Registrar<0>();
    Registrar<1>();
    Registrar<2>();
    TFabricaDadosFolha f;
    f.Evento({5041, "98.02.02", "INSS Empresa", 2, 2, 3, {40}});
    f.Evento({2, "01.01.08.01", "Horas Extras", 2, 1, 1, {40}});
    pl::SetReportSink(&sink_);
  }
  void TearDown() override {
    pl::SetReportSink(nullptr);
    for (auto id : ids_) pl::nUnRegisterClass(id);
    CalculoIntermitente::TearDown();
  }
  static pl::TnResultadoExecucao Simular(std::vector<std::pair<std::string, std::string>> extra) {
    std::vector<std::pair<std::string, std::string>> v = {
        {"pCodigoEmpresa", "1"}, {"pDataInicial", "20/01/2025"}, {"pDataFinal", "10/03/2025"}};
    for (auto& e : extra) v.push_back(e);
    return Rodar("TnMoxDPSimulaConvocacaoRel", std::move(v));
  }
  // Nothing of a simulation is left.
  static void NadaFicou() {
    EXPECT_EQ(Contar("CONVOCACAOINTERMITENTE"), 2);
    EXPECT_EQ(Contar("FUNCCONTRINTERMITENTE"), 2);
    for (const char* t : {"RECIBOINTERMITENTE", "FUNCCONTRINTERMHSCALC", "INTERMITENTEEVENTO", "BENEFICIOQTDEDET",
                          "QTDEVTRANSPDET", "REFEICAOQTDEDET"})
      EXPECT_EQ(Contar(t), 0) << t;
  }
  int Linhas(const std::string& ds, const std::string& contem = "") const {
    int n = 0;
    auto it = sink_.Linhas.find(ds);
    if (it == sink_.Linhas.end()) return -1;
    for (const auto& l : it->second) n += l.find(contem) != std::string::npos;
    return n;
  }

  TSink sink_;
  std::vector<std::uint64_t> ids_;
};

// Three competences, each benefit and voucher screen handed the days of the
// period in its month; the other category is linked and calculated but left
// out of the worker, competence and benefit datasets; nothing stays stored.
TEST_P(SimulaConvocacao, TresCompetenciasENadaFica) {
  auto r = Simular({{"pCodigoFuncContrato", "1,3"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  const char* periodos[][3] = {{"01/01/2025", "20/01/2025", "31/01/2025"},
                               {"01/02/2025", "01/02/2025", "28/02/2025"},
                               {"01/03/2025", "01/03/2025", "10/03/2025"}};
  ASSERT_EQ(Chamadas().size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    const auto& c = Chamadas()[i];
    EXPECT_EQ(c.Classe, TTelaSimuladaTeste<0>::kClasses[i / 3]);
    EXPECT_EQ(c.Compet, periodos[i % 3][0]);
    EXPECT_EQ(c.DataInicial, periodos[i % 3][1]);
    EXPECT_EQ(c.DataFinal, periodos[i % 3][2]);
    EXPECT_EQ(c.Convocacao, "3");
    EXPECT_EQ(c.Descontar, "1");
  }
  NadaFicou();
  EXPECT_EQ(sink_.Nome, "TnMoxDPSimulaConvocacaoRel");
  EXPECT_EQ(Linhas("cdsCompetenciaFuncionario"), 3);
  EXPECT_EQ(Linhas("cdsCompetenciaFuncionario", "CODIGOFUNCCONTR=1;"), 3);
  EXPECT_EQ(Linhas("cdsFuncionario"), 1);
  EXPECT_EQ(Linhas("cdsFuncionario", "NOMEFUNC=Funcionário 1;"), 1);
  EXPECT_EQ(Linhas("cdsFilial"), 1);
  EXPECT_EQ(Linhas("cdsBeneficios"), 9);
  EXPECT_EQ(Linhas("cdsBeneficios", "CODIGOFUNCCONTR=1;"), 9);
  EXPECT_EQ(Linhas("cdsBeneficios", "DESCRICAO=Benefícios Vale Transporte;QTDTOTAL=2;VLTOTAL=10;"), 3);
  EXPECT_EQ(Linhas("cdsFgtsInss", "CODIGOFUNCCONTR=3;"), 0);
}

// A driven screen that fails ends the run; nothing it or the others wrote stays.
TEST_P(SimulaConvocacao, FalhaDeTelaDesfazTudo) {
  ClasseQueFalha() = "TnmoxDPCalculoVtNP";
  auto r = Simular({{"pCodigoFuncContrato", "1"}});
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_TRUE(Tem(r, "Falha simulada")) << r.Mensagem;
  NadaFicou();
  EXPECT_TRUE(sink_.Nome.empty());
}

// Dates the batch entry refuses end the run silently, without a report.
TEST_P(SimulaConvocacao, DatasRecusadasTerminamEmSilencio) {
  auto r = Simular({{"pCodigoFuncContrato", "5"}});  // admitted on 25/01, called on 20/01
  EXPECT_EQ(r.Codigo, pl::csAbortado) << r.Mensagem;
  EXPECT_EQ(Arvore(r).find("Verifique"), std::string::npos) << Arvore(r);
  EXPECT_TRUE(sink_.Nome.empty());
  NadaFicou();
}

// Earnings and discounts of one worker and competence side by side; a worker
// with only a discount gets its line; FGTS and employer INSS per receipt.
TEST_P(SimulaConvocacao, EventosLadoALadoPorFuncionarioECompetencia) {
  Registrar<3>();
  auto r = Simular({{"pCodigoFuncContrato", "1,2"}, {"pDataFinal", "31/01/2025"}, {"pEventosDesconto", "500"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  EXPECT_EQ(Linhas("cdsEventoProvento"), 3);  // 1, 2 and the FGTS (kind "V"); 5041 is above 5000
  EXPECT_EQ(Linhas("cdsEventoDesconto"), 2);
  EXPECT_EQ(Linhas("cdsEvento"), 4) << "three lines of contract 1, one of contract 2";
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOFUNCCONTR=1;CODIGOCONVOCACAO=3;COMPET=01/01/2025;CODIGOEVENTOPROVENTO=1;"), 1);
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOEVENTOPROVENTO=1;TPEVENTOPROVENTO=P;"), 1);
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOEVENTOPROVENTO=2;"), 1);
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOEVENTOPROVENTO=2;TPEVENTOPROVENTO=P;DESCREVENTOPROVENTO=Horas Extras;"), 1);
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOFUNCCONTR=2;CODIGOCONVOCACAO=3;COMPET=01/01/2025;CODIGOEVENTOPROVENTO=;"), 1);
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOEVENTODESCONTO=500;TPEVENTODESCONTO=D;"), 2);
  EXPECT_EQ(Linhas("cdsFgtsInss"), 1);
  EXPECT_EQ(Linhas("cdsFgtsInss", "CODIGOFUNCCONTR=1;"), 1);
  EXPECT_EQ(Linhas("cdsFgtsInss", "BASEFGTS=460;VALROFGTS=36,8;BASEINSS=460;VALORINSS=92;"), 1);
  NadaFicou();

  // Without discount events chosen, the lines carry the earnings alone.
  sink_.Linhas.clear();
  r = Simular({{"pCodigoFuncContrato", "1,2"}, {"pDataFinal", "31/01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Linhas("cdsEventoDesconto"), 0);
  EXPECT_EQ(Linhas("cdsEvento"), 3);
  EXPECT_EQ(Linhas("cdsEvento", "CODIGOEVENTODESCONTO=;"), 3);
}

// The meal screen as built, driven by the simulation in each competence:
// the convocation's worker has no meal schedule, so it records nothing; the
// run ends with the other screens' quantities and nothing stays stored.
TEST_P(SimulaConvocacao, RefeicaoPelaTelaConstruida) {
  pl::nUnRegisterClass(ids_[2]);
  ids_.pop_back();
  ASSERT_TRUE(pl::ClasseRegistrada("TnMoxDPCalculoRefeicao"));
  auto r = Simular({{"pCodigoFuncContrato", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  ASSERT_EQ(Chamadas().size(), 6u);  // the benefit and transport test screens, three competences each
  for (const auto& c : Chamadas()) EXPECT_NE(c.Classe, "TnMoxDPCalculoRefeicao");
  EXPECT_EQ(Linhas("cdsBeneficios", "DESCRICAO=Benefícios Vale Transporte;"), 3);
  EXPECT_EQ(Linhas("cdsBeneficios", "Refei"), 0);
  NadaFicou();
}

}  // namespace teste
