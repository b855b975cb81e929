// Employer INSS of a tax record: the parts by the GPS rates, directors,
// category 13, Verde Amarelo, FAP, the revenue-based calculator missing, the
// pass with processes and the other-entity rates of the FPAS table.
#include <gtest/gtest.h>

#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/tests/INSSEmpresaApoio.h"

namespace {

using teste_inss::TGps;
using teste_inss::TMontagemINSS;

class INSSEmpresa : public ::testing::Test, public TMontagemINSS {};

TEST_F(INSSEmpresa, PartesPelasTaxasDaGPS) {
  struct Caso {
    const char* nome;
    double fap;
    pl::TDateTime inicio;
    double parteEmp, sat, acresFAP, terc, conv01, conv03;
  };
  const Caso casos[] = {
      // 3 000.00: employer 20 %, RAT 2 %, FAP 1.5 → (1.5 × 2 − 2) %, other
      // entities 5.8 % less the agreements' 2.7 %.
      {"mensal", 1.5, pl::EncodeDate(2024, 3, 1), 600, 60, 30, 93, 75, 6},
      {"FAP 1", 1.0, pl::EncodeDate(2024, 3, 1), 600, 60, 0, 93, 75, 6},
      {"período de 2009", 1.5, pl::EncodeDate(2009, 12, 1), 600, 60, 0, 93, 75, 6},
  };
  for (const auto& k : casos) {
    TGps g;
    g.FAP = k.fap;
    Gps(g);
    calc.Container().FDataInicial = k.inicio;
    Limpar();
    calc.CalcularINSSEmp(0, 3000, 0, 0);
    EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), k.parteEmp) << k.nome;
    EXPECT_DOUBLE_EQ(Valor("INSSPARTESAT"), k.sat) << k.nome;
    EXPECT_DOUBLE_EQ(Valor("ACRESFAP"), k.acresFAP) << k.nome;
    EXPECT_DOUBLE_EQ(Valor("INSSPARTETERC"), k.terc) << k.nome;
    EXPECT_DOUBLE_EQ(Posicao(40).AsFloat(), k.conv01) << k.nome;
    EXPECT_TRUE(Posicao(41).IsNull()) << k.nome << ": no agreement of kind 02";
    EXPECT_DOUBLE_EQ(Posicao(42).AsFloat(), k.conv03) << k.nome;
    EXPECT_DOUBLE_EQ(Valor("INSSDIRAUTON"), -1) << k.nome;
    // The bases the parts were taken on are recorded with them.
    EXPECT_DOUBLE_EQ(Valor("BASEINSSEMP"), 3000) << k.nome;
    EXPECT_DOUBLE_EQ(Valor("BASEINSS13EMP"), 0) << k.nome;
  }
}

TEST_F(INSSEmpresa, DecimoTerceiroEntraNaParteEmpresaENosDemais) {
  taxa13 = 20;
  calc.CalcularINSSEmp(0, 3000, 1000, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 600 + 200);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTESAT"), 80);
  EXPECT_DOUBLE_EQ(Valor("ACRESFAP"), 40);
  EXPECT_DOUBLE_EQ(Posicao(40).AsFloat(), 100);
  EXPECT_DOUBLE_EQ(Valor("BASEINSSEMP"), 3000);
  EXPECT_DOUBLE_EQ(Valor("BASEINSS13EMP"), 1000);
}

TEST_F(INSSEmpresa, DiretorPelaCategoriaESocial) {
  struct Caso {
    int categESocial;
    double parteEmp, dirAuton;
  };
  const Caso casos[] = {{711, 600, -1}, {712, 600, -1}, {721, -1, 600}};
  for (const auto& k : casos) {
    Funcionario(k.categESocial, 11);
    calc.Container().FDiretor = true;
    Limpar();
    calc.CalcularINSSEmp(0, 3000, 0, 0);
    EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), k.parteEmp) << k.categESocial;
    EXPECT_DOUBLE_EQ(Valor("INSSDIRAUTON"), k.dirAuton) << k.categESocial;
    EXPECT_DOUBLE_EQ(Valor("INSSPARTESAT"), -1) << "nothing else for a director";
    EXPECT_TRUE(Posicao(40).IsNull());
  }
}

TEST_F(INSSEmpresa, Categoria13SoParteEmpresa) {
  Funcionario(101, 13);
  calc.CalcularINSSEmp(0, 3000, 0, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 600);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTESAT"), -1);
  EXPECT_DOUBLE_EQ(Valor("ACRESFAP"), -1);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTETERC"), -1);
  EXPECT_TRUE(Posicao(40).IsNull());
}

TEST_F(INSSEmpresa, VerdeAmareloOutrasEntidadesAcimaDeUmSalarioMinimoEMeio) {
  // 1.5 minimum wages = 2 118.00.
  struct Caso {
    double base, terc;
  };
  const Caso casos[] = {{2000, 0}, {2118, 0}, {3118, 1000 * 3.1 / 100}};
  Funcionario(107, 1);
  for (const auto& k : casos) {
    Limpar();
    calc.CalcularINSSEmp(0, k.base, 0, k.base > 2118 ? k.base - 2118 : 0);
    EXPECT_NEAR(Valor("INSSPARTETERC"), k.terc, 1e-9) << k.base;
    // The employer part and agreements are on the Verde Amarelo base.
    EXPECT_NEAR(Valor("INSSPARTEEMP"), (k.base > 2118 ? k.base - 2118 : 0) * 0.2, 1e-9) << k.base;
  }
}

TEST_F(INSSEmpresa, RATeFAPZeradosPeloEnquadramento) {
  regras->zerar = true;
  calc.CalcularINSSEmp(0, 3000, 0, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTESAT"), 0);
  EXPECT_DOUBLE_EQ(Valor("ACRESFAP"), 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 600);
}

TEST_F(INSSEmpresa, TipoDeContratoSemINSSEmpresaNadaCalcula) {
  auto& tc = *calc.Container().FcurTipoContrato;
  tc.Edit();
  tc.Fields(11)->SetAsInteger(0);
  tc.Post();
  calc.CalcularINSSEmp(0, 3000, 0, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), -1);
}

// A company without revenue-based relief: the run's own calculator gives the
// GPS rate on the whole payroll and 13th-salary bases, and nothing to tell.
TEST_F(INSSEmpresa, SemDesoneracaoACalculadoraDaExecucaoUsaATaxaDaGPS) {
  calc.FabricaINSSReceita = nullptr;
  calc.CalcularINSSEmp(0, 3000, 1000, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 800);
  EXPECT_TRUE(aviso.Grupos().empty());

  auto r = CriarCalculoINSSReceita();
  TnConfigINSSReceita cfg;
  cfg.PorteEmpresa = 3;
  cfg.PercParteEmp = 20;
  r->Configurar(cfg);
  EXPECT_DOUBLE_EQ(r->PegarFatorAcumulado(), 1);
  EXPECT_DOUBLE_EQ(r->CalcPorOpcaoEmpresa(3000), 3000);
  EXPECT_DOUBLE_EQ(r->CalcPorOpcaoEmpresaPropPorMes(12, 1000, 1, 0, 0, {}, true, false, false, 0), 200);
}

// A relief size (10) with revenues of 1,000.00, 400.00 of them taxed on
// revenue: factor 0.6, so 1,000.00 at the GPS's 20 % gives 120.00, the value
// both provisions reach for the same company.
TEST_F(INSSEmpresa, PorteDesoneradoPelaReceitaDaCompetencia) {
  std::vector<std::pair<int, pl::TDateTime>> lidas;
  calc.FabricaINSSReceita = [&lidas] {
    return CriarCalculoINSSReceita([&lidas](int empresa, pl::TDateTime compet) {
      lidas.emplace_back(empresa, compet);
      return TnReceitaINSS{true, 1000, 400};
    });
  };
  TCalculoContainer& c = calc.Container();
  c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString}, {"QUEBRAGPS"}},
      {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), "10", 0}}, "CODIGOEMPRESA;DATAOPCAO");
  c.FOldCodigoEmpresaPorteEmp = -1;
  calc.CalcularINSSEmp(0, 1000, 0, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 120);
  EXPECT_TRUE(aviso.Grupos().empty()) << aviso.ParaTexto();
  // Read once, at the run's competence.
  ASSERT_EQ(lidas.size(), 1u);
  EXPECT_EQ(lidas[0].first, 1);
  EXPECT_EQ(lidas[0].second, pl::EncodeDate(2024, 3, 1));
}

// The rule of the stand-in, by company size and revenue row.
TEST(CalculoINSSReceita, FatorDaReceitaSoNosPortesDesonerados) {
  struct Caso {
    const char* nome;
    int porte;
    TnReceitaINSS receita;
    double fator;
  } casos[] = {
      {"porte 3: sem desoneração", 3, {true, 1000, 400}, 1},
      {"porte 9", 9, {true, 1000, 250}, 0.75},
      {"porte 10", 10, {true, 1000, 400}, 0.6},
      {"porte 11", 11, {true, 800, 200}, 0.75},
      {"sem linha de receita", 10, {}, 1},
      {"receita total 0", 10, {true, 0, 400}, 1},
  };
  for (const auto& k : casos) {
    auto r = CriarCalculoINSSReceita([&k](int, pl::TDateTime) { return k.receita; });
    TnConfigINSSReceita cfg;
    cfg.CodigoEmpresa = 1;
    cfg.Compet = pl::EncodeDate(2024, 3, 1);
    cfg.PorteEmpresa = k.porte;
    cfg.PercParteEmp = 20;
    r->Configurar(cfg);
    EXPECT_DOUBLE_EQ(r->PegarFatorAcumulado(), k.fator) << k.nome;
    EXPECT_DOUBLE_EQ(r->CalcPorOpcaoEmpresa(1000), 1000 * k.fator) << k.nome;
    EXPECT_DOUBLE_EQ(r->CalcPorOpcaoEmpresa(1000, 20), 200 * k.fator) << k.nome;
    EXPECT_DOUBLE_EQ(r->CalcPorOpcaoEmpresaProvisaoRateio(1000, 20), 200 * k.fator) << k.nome;
    EXPECT_DOUBLE_EQ(r->CalculoParteINSSEmpresa(1000, 20, cfg.Compet), 200 * k.fator) << k.nome;
    EXPECT_DOUBLE_EQ(r->CalcPorOpcaoEmpresaPropPorMes(12, 500, k.fator, 0, 0, {}, true, false, false, 0),
                     100 * k.fator)
        << k.nome;
  }
  EXPECT_EQ(ContarAvosDireito({1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}), 3);
  EXPECT_EQ(AvosNaCompet({0, 3}), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// One title for the run and both provisions: the company's size, with the
// caption the system knows for size 10.
TEST(TituloPorteEmpresa, PeloPorteDaEmpresa) {
  EXPECT_EQ(TituloPorteEmpresaINSSReceita(10), "Porte Empresa: 10-Não Optante - Vestuário, Calçados e Móveis");
  EXPECT_EQ(TituloPorteEmpresaINSSReceita(9), "Porte Empresa: 9");
  EXPECT_EQ(TituloPorteEmpresaINSSReceita(11), "Porte Empresa: 11");
  EXPECT_EQ(TituloPorteEmpresaINSSReceita(0), "Porte Empresa");  // the size could not be read
}

TEST_F(INSSEmpresa, CalculadoraDaReceitaIndisponivelAvisaECalculaSemDeducao) {
  calc.FabricaINSSReceita = []() -> std::unique_ptr<TnMoxOCalculoINSSReceita> {
    NaoDisponivel("TnMoxOCalculoINSSReceita.Configurar");
  };
  calc.CalcularINSSEmp(0, 3000, 1000, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 800);
  Limpar();
  calc.CalcularINSSEmp(0, 3000, 0, 0);  // told once per company
  ASSERT_EQ(aviso.Grupos().size(), 1u);
  const auto& g = aviso.Grupos()[0];
  EXPECT_EQ(g.Titulo, "Porte Empresa: 3");  // the company's size
  ASSERT_EQ(g.Itens.size(), 1u);
  EXPECT_EQ(g.Itens[0].Tipo, pl::ntMsgIncosistencia);
  EXPECT_EQ(g.Itens[0].Empresa, 1);
  EXPECT_NE(g.Itens[0].Texto.find("não disponível ainda"), std::string::npos);
  EXPECT_NE(g.Itens[0].Texto.find("\r\n INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução"),
            std::string::npos);
}

TEST_F(INSSEmpresa, PassagemComProcessosCopiaOQueNenhumProcessoAbrange) {
  TCalculoContainer& c = calc.Container();
  c.FCalculoComProcessos = false;
  calc.CalcularINSSEmp(0, 3000, 0, 0);
  calc.InserirImpostoCalculoResumido();
  // The pass with processes: other rates, every part copied.
  c.FCalculoComProcessos = true;
  c.FEmpresaTemProcessos = true;
  TGps g;
  g.ParteEmp = 10;
  g.SAT = 3;
  g.Terc = 1;
  Gps(g, true);
  Limpar();
  calc.CalcularINSSEmp(0, 3000, 0, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 600);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTESAT"), 60);
  EXPECT_DOUBLE_EQ(Valor("ACRESFAP"), 30);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTETERC"), 93);
  // Without a summary of the first pass the parts are 0.
  Item("CODIGOFUNCCONTR").SetAsInteger(8);
  calc.CalcularINSSEmp(0, 3000, 0, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 0);
}

TEST_F(INSSEmpresa, OutrasEntidadesPelaTabelaFPAS) {
  TCalculoContainer& c = calc.Container();
  // The GPS row pays salário-educação (1) and SENAI (4): 2.5 + 1.0.
  c.FcurGPS->Edit();
  c.FcurGPS->FieldByName("TERCEIROS")->SetAsInteger(5);
  c.FcurGPS->Post();
  std::vector<teste_container::TColuna> cols{{"CODIGOFPAS", pl::ftString}, {"TIPOFPAS"}, {"PREVSOCIAL", pl::ftFloat},
                                             {"GILRAT", pl::ftFloat}};
  for (const char* e : {"SE", "INCRA", "SENAI", "SESI", "SENAC", "SESC", "SEBRAE", "DPC", "AERO", "SENAR", "SEST",
                        "SENAT", "SESCOOP", "TOTAL"})
    cols.push_back({e, pl::ftFloat});
  auto linha = [](const char* fpas, int tipo, double se, double senai) {
    std::vector<pl::Variant> l{fpas, tipo, 20.0, 2.0, se, 0.2, senai};
    for (int i = 0; i < 10; ++i) l.push_back(0.5);
    l.push_back(0.0);
    return l;
  };
  // The first row of 515 sums 0 for these entities: the next one gives the value.
  c.FcurTabelaAliquotaCodigoFPAS =
      teste_container::Cursor(cols, {linha("507", 0, 9, 9), linha("515", 0, 0, 0), linha("515", 0, 2.5, 1.0),
                                     linha("515", 1, 7, 7)});
  c.FcurGPS->First();
  EXPECT_DOUBLE_EQ(calc.ObterValorInssEmp(1000), 35);
  // A missing rate ends the entity columns.
  c.FcurTabelaAliquotaCodigoFPAS = teste_container::Cursor(
      cols, {{"515", 0, 20.0, 2.0, pl::Variant::Null(), 0.2, 1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
              0.5, 0.0}});
  EXPECT_DOUBLE_EQ(calc.ObterValorInssEmp(1000), 0);
}

TEST_F(INSSEmpresa, EmpresaDesoneradaPeloPorteEPelaOpcao) {
  struct Caso {
    const char* porte;
    bool desonerada;
  };
  const Caso casos[] = {{"3", false}, {"9", true}, {"10", true}, {"11", true}, {"7", false}};
  for (const auto& k : casos) {
    TCalculoContainer& c = calc.Container();
    c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString}, {"QUEBRAGPS"}},
        {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), k.porte, 0}}, "CODIGOEMPRESA;DATAOPCAO");
    c.FOldCodigoEmpresaPorteEmp = -1;
    calc.ValidarSeEmpresaEhDesonerada();
    EXPECT_EQ(c.FEhEmpresaDesonerada, k.desonerada) << k.porte;
  }
}

}  // namespace

namespace {

// Company rules whose decoding of an agreement termination's twelfths is
// given by the test: it keeps the amount it got.
class TRegrasResilicao : public teste_inss::TRegrasTeste {
 public:
  std::vector<int> ConverterValorAvosParaAvosNaCompet(double valor, pl::TDateTime, pl::TDateTime) override {
    recebido = valor;
    return {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  }
  double recebido = -1;
};

// The rows of an agreement termination (curResilicaoEvento's columns):
// company, contract, structure, event, class type, procedure, sequence,
// base, reference, value, payment date, termination date, order.
std::unique_ptr<pl::TnClientDataSet> Resilicao(const std::vector<std::vector<pl::Variant>>& linhas) {
  std::vector<teste_container::TColuna> cols;
  const char* nomes[] = {"CODIGOEMPRESA",      "CODIGOFUNCCONTR", "CODIGOESTRUT", "CODIGOEVENTO",
                         "CODIGOPROFTIPOAULA", "CODIGOPROCED",    "SEQ",          "BASEEVENTO",
                         "REFEREVENTO",        "VALOREVENTO",     "DATAPGTO",     "DATARESILICAO",
                         "ORDEMCALCULO"};
  for (int i = 0; i < 13; ++i) {
    pl::TFieldType t = pl::ftInteger;
    if (i == 2) t = pl::ftString;
    if (i >= 7 && i <= 9) t = pl::ftFloat;
    if (i == 10 || i == 11) t = pl::ftDate;
    cols.push_back({nomes[i], t});
  }
  return teste_container::Cursor(cols, linhas);
}

// The 13th's twelfths of the revenue-based employer INSS in a monthly payroll
// with an agreement termination of the contract: its rows of structure 05.12
// with an event below 5000 dated inside the period (03/2024) give the
// twelfths, the value rounded, and the months the rules decode from the
// value; other rows, contracts, periods and kinds give none.
TEST_F(INSSEmpresa, AvosDo13oDaResilicaoNaFolhaMensal) {
  const pl::Variant marco = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 15));
  const pl::Variant abril = pl::Variant::FromDate(pl::EncodeDate(2024, 4, 5));
  const pl::Variant fevereiro = pl::Variant::FromDate(pl::EncodeDate(2024, 2, 20));
  auto linha = [](int contrato, const char* estrut, int evento, double valor, const pl::Variant& pgto,
                  const pl::Variant& resil) -> std::vector<pl::Variant> {
    return {1, contrato, estrut, evento, 0, 1, 1, 0.0, 0.0, valor, pgto, resil, 1};
  };
  struct Caso {
    const char* nome;
    int tipo;
    std::vector<std::vector<pl::Variant>> linhas;
    int avos;
    double recebido;
  } casos[] = {
      {"5 avos na resilição do período", tncfNormal, {linha(7, "05.12.01.01", 460, 5, abril, marco)}, 5, 5},
      {"4,6 arredonda a 5", tncfNormal, {linha(7, "05.12.02.01", 461, 4.6, abril, marco)}, 5, 4.6},
      {"paga no período, resilição anterior",
       tncfNormal,
       {linha(7, "05.12.01.01", 460, 3, marco, fevereiro)},
       3,
       3},
      {"a primeira linha de 05.12 do contrato",
       tncfNormal,
       {linha(8, "05.12.01.01", 460, 9, marco, marco), linha(7, "05.01.01.01", 401, 8, marco, marco),
        linha(7, "05.12.01.01", 5043, 7, marco, marco), linha(7, "05.12.01.01", 460, 2, marco, marco)},
       2,
       2},
      {"fora do período", tncfNormal, {linha(7, "05.12.01.01", 460, 5, abril, fevereiro)}, 0, -1},
      {"outro contrato", tncfNormal, {linha(8, "05.12.01.01", 460, 5, marco, marco)}, 0, -1},
      {"rescisão: não é a folha mensal",
       tncfRescisao,
       {linha(7, "05.12.01.01", 460, 5, marco, marco)},
       0,
       -1},
  };
  for (const Caso& k : casos) {
    auto regras = std::make_shared<TRegrasResilicao>();
    calc.FRegrasINSSEmpresa = regras;
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = k.tipo;
    c.FcurResilicaoEvento = Resilicao(k.linhas);
    int avos = 0;
    std::vector<int> meses;
    calc.Avos13ParaINSSReceita(avos, meses);
    EXPECT_EQ(avos, k.avos) << k.nome;
    EXPECT_DOUBLE_EQ(regras->recebido, k.recebido) << k.nome;
    EXPECT_EQ(meses,
              k.recebido < 0 ? std::vector<int>{} : std::vector<int>({0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}))
        << k.nome;
  }
}

// The run's decoding of a count of the 13th's twelfths: one a month of
// service in the year (Lei 4.090/1962 art. 1 § 2, 15 days or more a whole
// month), from January or from the admission month of the year, the months
// as event 5043's flags give them (January first), never past December.
TEST(RegrasINSSEmpresa, AvosDeUmValorSaoOsMesesDeServicoDoAno) {
  TnRegrasINSSEmpresa regras;
  const pl::TDateTime julho = pl::EncodeDate(2024, 7, 1);
  auto meses = [](int de, int ate) {
    std::vector<int> m(12, 0);
    for (int i = de; i <= ate; ++i) m[i - 1] = 1;
    return m;
  };
  struct Caso {
    const char* nome;
    double valor;
    pl::TDateTime admissao;
    std::vector<int> esperado;
  } casos[] = {
      {"admitido antes do ano: 7 avos de janeiro a julho", 7, pl::EncodeDate(2020, 5, 4), meses(1, 7)},
      {"6,5 arredonda a 7", 6.5, pl::EncodeDate(2020, 5, 4), meses(1, 7)},
      {"admitido em 10/03: março conta (22 dias)", 5, pl::EncodeDate(2024, 3, 10), meses(3, 7)},
      {"admitido em 16/04: abril conta (15 dias)", 4, pl::EncodeDate(2024, 4, 16), meses(4, 7)},
      {"admitido em 17/04: abril não conta (14 dias)", 3, pl::EncodeDate(2024, 4, 17), meses(5, 7)},
      {"admitido em 17/02/2024: fevereiro de 29 dias, 13 servidos", 5, pl::EncodeDate(2024, 2, 17),
       meses(3, 7)},
      {"avos além de dezembro param em dezembro", 12, pl::EncodeDate(2024, 8, 1), meses(8, 12)},
      {"sem avos", 0, pl::EncodeDate(2020, 5, 4), meses(1, 0)},
      {"valor negativo", -3, pl::EncodeDate(2020, 5, 4), meses(1, 0)},
      {"sem data de admissão: de janeiro", 2, 0, meses(1, 2)},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(regras.ConverterValorAvosParaAvosNaCompet(k.valor, k.admissao, julho), k.esperado) << k.nome;
}

// A company on payroll relief (size 10, factor 0.6) with a 13th base in the
// monthly payroll of 03/2024 and a class-hour reduction by agreement of the
// contract in the period: its 13th row's value, 3, gives the twelfths and,
// by the run's own rules (admitted 10/01/2024), January to March; the
// employer part goes on: (1,000.00 + 500.00) x 0.6 x 20 % = 180.00.
class TINSSReceitaMeses : public TnMoxOCalculoINSSReceita {
 public:
  explicit TINSSReceitaMeses(std::unique_ptr<TnMoxOCalculoINSSReceita> r) : r_(std::move(r)) {}
  void Configurar(const TnConfigINSSReceita& cfg) override { r_->Configurar(cfg); }
  double PegarFatorAcumulado() override { return r_->PegarFatorAcumulado(); }
  double CalcPorOpcaoEmpresa(double base) override { return r_->CalcPorOpcaoEmpresa(base); }
  double CalculoParteINSSEmpresa(double base, double perc, pl::TDateTime d) override {
    return r_->CalculoParteINSSEmpresa(base, perc, d);
  }
  double CalcPorOpcaoEmpresaPropPorMes(int avos, double base13, double fator, pl::TDateTime adm,
                                       pl::TDateTime dem, const std::vector<int>& meses, bool a, bool b,
                                       bool d, int e) override {
    avosRecebidos = avos;
    mesesRecebidos = meses;
    return r_->CalcPorOpcaoEmpresaPropPorMes(avos, base13, fator, adm, dem, meses, a, b, d, e);
  }
  static inline int avosRecebidos = -1;
  static inline std::vector<int> mesesRecebidos;

 private:
  std::unique_ptr<TnMoxOCalculoINSSReceita> r_;
};

TEST_F(INSSEmpresa, AvosDaResilicaoNumaEmpresaDesoneradaPelasRegrasDaExecucao) {
  calc.FabricaINSSReceita = [] {
    return std::make_unique<TINSSReceitaMeses>(CriarCalculoINSSReceita([](int, pl::TDateTime) {
      return TnReceitaINSS{true, 1000, 400};
    }));
  };
  // The fixture's company rules answer the database questions; the decoding
  // of the twelfths is the run's own.
  TCalculoContainer& c = calc.Container();
  c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString}, {"QUEBRAGPS"}},
      {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), "10", 0}}, "CODIGOEMPRESA;DATAOPCAO");
  c.FOldCodigoEmpresaPorteEmp = -1;
  c.FDataAdmFunc = pl::EncodeDate(2024, 1, 10);
  const pl::Variant marco = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 15));
  c.FcurResilicaoEvento = Resilicao({{1, 7, "05.12.01.01", 460, 0, 1, 1, 0.0, 0.0, 3.0, marco, marco, 1}});
  calc.CalcularINSSEmp(0, 1000, 500, 0);
  EXPECT_DOUBLE_EQ(Valor("INSSPARTEEMP"), 180);
  EXPECT_EQ(TINSSReceitaMeses::avosRecebidos, 3);
  EXPECT_EQ(TINSSReceitaMeses::mesesRecebidos, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(aviso.Grupos().empty()) << aviso.ParaTexto();
}

}  // namespace
