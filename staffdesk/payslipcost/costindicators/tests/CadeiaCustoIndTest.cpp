// The cost statement's processor chain without the database: period field
// names, classification helpers, the key hash, the movement dataset and the
// order in which the balance processor runs the steps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/payslipcost/costindicators/nmoxConsultaCustoIndTipos.h"

namespace {

using pl::EncodeDate;
using F = TnMoxOFuncoesConsultaCustoInd;

// The field name is the prefix followed by the two-digit month and four-digit year. The day plays
// no part, so 15 March 2024 gives Valor032024, and two dates of one month lead to the same column.
TEST(CustoIndCadeiaFuncoes, NomesDePeriodoEClassificacao) {
  EXPECT_EQ(F::GetFieldNamePeriodo("Valor", EncodeDate(2024, 3, 15)), "Valor032024");
  struct {
    const char* c;
    std::uint16_t nivel;
    const char* esperado;
  } casos[] = {{"01.02.03", 2, "01.02"}, {"01.02.03", 0, ""}, {"01.02.03", 5, "01.02.03"}, {"01.02.03", 1, "01"},
               {"01", 1, "01"}};
  // PegarClassificacao keeps the first `nivel` parts between the dots: level 2 of 01.02.03 is
  // 01.02. Level 0 gives an empty text, and a level deeper than the classification gives it back
  // whole instead of failing.
  for (const auto& c : casos) EXPECT_EQ(F::PegarClassificacao(c.c, c.nivel), c.esperado) << c.c << " " << c.nivel;
  EXPECT_EQ(F::PegarNivelClassif("01.02.03"), 3);
  // The level is one more than the number of dots, so an empty classification counts as level 1
  // and not 0.
  EXPECT_EQ(F::PegarNivelClassif(""), 1);
  // No layout loaded: a classification no line has.
  EXPECT_EQ(nMoxFuncoesConsultaCustoInd().PegarNaturezaLayout("09.09"), 3);
  EXPECT_EQ(nMoxFuncoesConsultaCustoInd().TemNivelAnalitico("01.02"), 2);
}

TEST(CustoIndCadeiaFuncoes, ValoresDasOpcoesDeDetalhe) {
  TnMoxOFuncoesConsultaCustoInd f;
  // Agrupador lists the chosen options by number, separated by semicolons. Each getter passes its
  // value through when its own number is listed and gives null otherwise. Here 1 lets the
  // establishment through, 4 the cost centre and 6 the contract, while the other four columns come
  // back null.
  f.FParam.Agrupador = "1;4;6";
  const pl::Variant v(7);
  EXPECT_EQ(f.PegarValorCampoCodigoEstab(v).AsInteger(), 7);
  EXPECT_TRUE(f.PegarValorCampoCodigoClassifOrgan(v).IsNull());
  EXPECT_TRUE(f.PegarValorCampoCodigoLocalCTB(v).IsNull());
  EXPECT_EQ(f.PegarValorCampoCodigoCentroCusto(v).AsInteger(), 7);
  EXPECT_TRUE(f.PegarValorCampoCodigoCFGLayoutCustoInd(v).IsNull());
  EXPECT_TRUE(f.PegarValorCampoCodigoGrupoTipoContr(v).IsNull());
  EXPECT_EQ(f.PegarValorCampoCodigoFuncContr(v).AsInteger(), 7);
}

TEST(CustoIndCadeiaChave, Lookup3EChaveSemEmpresa) {
  // Published values of hashlittle.
  EXPECT_EQ(HashLookup3("", 0, 0), 0xdeadbeefu);
  const char* s = "Four score and seven years ago";
  EXPECT_EQ(HashLookup3(s, std::strlen(s), 0), 0x17770551u);
  // The third argument is the seed: the same text with seed 1 gives a different hash, so keys can
  // be compared only when hashed with the same seed.
  EXPECT_EQ(HashLookup3(s, std::strlen(s), 1), 0xcd628161u);
  TnChave a, b;
  a.Limpar();
  b.Limpar();
  a.CodigoEmpresa = pl::Variant(1);
  b.CodigoEmpresa = pl::Variant(2);
  // The company takes no part in the hash: companies 1 and 2 with otherwise empty keys collide on
  // purpose. A list indexed by this hash therefore can't tell companies apart, and a run has to
  // stay within one company.
  EXPECT_EQ(a.GetHashCodeChave(), b.GetHashCodeChave());
  b.CodigoEstab = pl::Variant(1);
  EXPECT_NE(a.GetHashCodeChave(), b.GetHashCodeChave());
  // A value and its text give the same key.
  TnChave c = b;
  c.CodigoEstab = pl::Variant("1");
  EXPECT_EQ(b.GetHashCodeChave(), c.GetHashCodeChave());
}

TEST(CustoIndCadeiaDataSet, CamposMensaisEApresentacao) {
  TnParametroConfig p;
  p.CompetInicial = EncodeDate(2024, 1, 20);
  p.CompetFinal = EncodeDate(2024, 3, 1);
  auto ds = nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(p)->CriarDataSet();
  // There are 15 fixed fields, then a Valor and a Percentual field for each month from January to
  // March: 3 x 2 = 6. Starting on 20 January still includes January whole.
  ASSERT_EQ(ds->FieldCount(), 15 + 6);
  std::vector<std::string> mensais;
  for (int i = 15; i < ds->FieldCount(); ++i) mensais.push_back(ds->Fields(i)->FieldName());
  EXPECT_EQ(mensais, (std::vector<std::string>{"Valor012024", "Percentual012024", "Valor022024", "Percentual022024",
                                               "Valor032024", "Percentual032024"}));
  EXPECT_EQ(ds->FieldByName("CodigoCentroCusto")->DataType(), pl::ftLargeint);
  EXPECT_EQ(ds->FieldByName("DescricaoNivel")->DisplayLabel, "Nível");
  EXPECT_EQ(ds->FieldByName("Valor022024")->DisplayLabel, "Valor");
  EXPECT_EQ(ds->FieldByName("Percentual022024")->DisplayLabel, "%");
  EXPECT_TRUE(ds->FieldByName("Valor022024")->Visible);
  EXPECT_FALSE(ds->FieldByName("Percentual022024")->Visible);  // percentages off: present but hidden
  for (const char* c : {"Titulo", "CodigoEstab", "ClassifNivel", "Tipo", "TipoRetorno"})
    EXPECT_FALSE(ds->FieldByName(c)->Visible) << c;
  EXPECT_TRUE(ds->FieldByName("Nivel")->Visible);
  const auto& defs = TnMoxOConsultaMovimentoDataSetSaldo::Definicoes(*ds);
  EXPECT_EQ(defs.at("Valor012024").DisplayFormat, "#,##0.00;(#,##0.00);#,##0.00");
  EXPECT_EQ(defs.at("DescricaoDetalhe").Dicionario, "DICSTR100");
  EXPECT_EQ(TnMoxOConsultaMovimentoDataSetSaldo::EstilosNivel().size(), 5u);
  // The eleven-field key finds a row.
  ds->Append();
  // Only two fields are filled, the others stay null, and the row still posts.
  ds->FieldByName("CodigoEmpresa")->SetAsInteger(1);
  ds->FieldByName("Nivel")->SetAsInteger(0);
  ds->Post();
  EXPECT_EQ(ds->RecordCount(), 1);

  p.ImprimirPerc = true;
  p.CompetFinal = EncodeDate(2023, 12, 31);  // before the first month: no monthly field
  auto vazio = nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(p)->CriarDataSet();
  // With the end before the start no month is visited, so only the fixed fields remain, even
  // though percentages are now switched on.
  EXPECT_EQ(vazio->FieldCount(), 15);
}

// A step that records its run and adds a row to the dataset of the company key.
class TPassoGravado : public IGerarSaldoCustoInd, public std::enable_shared_from_this<TPassoGravado> {
 public:
  // `ordem` is kept by reference so that all steps write to one list; the vector must outlive each
  // step.
  TPassoGravado(std::string nome, std::vector<std::string>& ordem) : nome_(std::move(nome)), ordem_(ordem) {}
  // Returning shared_from_this() requires that a shared_ptr already owns the step, which the
  // make_shared in the registration provides. The parameters stored here are used by Executar for
  // the key and for the dataset's months, so this call has to come first.
  std::shared_ptr<IGerarSaldoCustoInd> Inicializar(const TnParametroConfig& p) override {
    p_ = p;
    return shared_from_this();
  }
  // The callback is called at once with the step's name, and an empty one is ignored. The progress
  // list therefore shows the order in which the balance processor hands its callback to the steps.
  std::shared_ptr<IGerarSaldoCustoInd> AtualizaProgresso(TAtualizaProgresso a) override {
    if (a) a(nome_);
    return shared_from_this();
  }
  // The list is both input and output: the first step to run creates it, and the later ones
  // receive the same list and add to it.
  std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) override {
    if (!lista) lista = std::make_shared<TnListaDataSetSaldo>();
    TnChave k;
    k.Limpar();
    k.CodigoEmpresa = pl::Variant(p_.CodigoEmpresa);
    // operator[] inserts a null pointer for a new key, so the dataset is created only the first
    // time. All steps build the same key, since only the company is set, and so they share one
    // dataset.
    auto& ds = (*lista)[k.GetHashCodeChave()];
    if (!ds) ds = nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(p_)->CriarDataSet();
    ds->Append();
    ds->FieldByName("CodigoEmpresa")->SetAsInteger(1);
    // The count of steps already run gives each row its own level, 0 for the first and 6 for the
    // seventh. This works because the name is appended to `ordem_` only after the row is posted.
    ds->FieldByName("Nivel")->SetAsInteger(static_cast<int>(ordem_.size()));
    ds->Post();
    ordem_.push_back(nome_);
    return lista;
  }

 private:
  std::string nome_;
  std::vector<std::string>& ordem_;
  TnParametroConfig p_;
};

TEST(CustoIndCadeiaSaldo, OrdemDosPassosNumUnicoDataSet) {
  // The expected order runs from the bottom up: detail lines, layout lines, then cost centre,
  // accounting place, organogram, establishment and company. Totals come after the rows they are
  // built from.
  const char* classes[] = {"TnmoxOConsultaCustoIndMovimentoLayoutDet", "TnmoxOConsultaCustoIndSaldoCalculoLayout",
                           "TnmoxOConsultaCustoIndMovimentoPorCentroCusto",
                           "TnmoxOConsultaCustoIndMovimentoPorLocalContabil",
                           "TnmoxOConsultaCustoIndMovimentoPorClassifOrgan", "TnmoxOConsultaCustoIndMovimentoPorEstab",
                           "TnmoxOConsultaCustoIndMovimentoPorEmpresa"};
  std::vector<std::string> ordem, progresso;
  // Registering under a processor's class name makes the factory build the recording step in its
  // place.
  for (const char* c : classes)
    RegistrarPassoCustoInd(c, [c, &ordem] { return std::make_shared<TPassoGravado>(c, ordem); });
  TnParametroConfig p;
  p.CodigoEmpresa = "1";
  p.CompetInicial = EncodeDate(2024, 1, 1);
  p.CompetFinal = EncodeDate(2024, 2, 1);
  auto lista = nMoxConsultaCustoIndicadoresFactory()
                   ->GerarSaldoSaldoCustoInd(p)
                   ->AtualizaProgresso([&](const std::string& t) { progresso.push_back(t); })
                   ->Executar();
  // An empty function takes the replacement out again. This comes before the checks because a
  // failing ASSERT leaves the test at once, and the registered functions hold a reference to the
  // local `ordem`.
  for (const char* c : classes) RegistrarPassoCustoInd(c, {});
  EXPECT_EQ(ordem, std::vector<std::string>(std::begin(classes), std::end(classes)));
  EXPECT_EQ(progresso, ordem);
  ASSERT_EQ(lista->size(), 1u);
  // Seven steps with one row each, all in the dataset of the single key.
  EXPECT_EQ(lista->begin()->second->RecordCount(), 7);
}

// Rows that differ only in the columns of options not chosen merge, their
// amounts summed.
TEST(CustoIndCadeiaSaldo, ReagrupaPelasOpcoesEscolhidas) {
  TnParametroConfig p;
  p.CompetInicial = EncodeDate(2024, 1, 1);
  p.CompetFinal = EncodeDate(2024, 1, 1);
  // Each pair holds the chosen options and the rows expected. With option 2 alone the
  // establishment doesn't count and the two rows merge; with 1;2 it does and both stay.
  for (const auto& [agrupador, linhas] : {std::pair{"2", 1}, std::pair{"1;2", 2}}) {
    p.Agrupador = agrupador;
    auto ds = nMoxConsultaCustoIndicadoresFactory()->DataSetSaldo(p)->CriarDataSet();
    for (int estab : {1, 2}) {
      ds->Append();
      ds->FieldByName("CodigoEmpresa")->SetAsInteger(1);
      ds->FieldByName("CodigoEstab")->SetAsInteger(estab);
      ds->FieldByName("ClassifOrgan")->SetAsString("01");
      ds->FieldByName("Nivel")->SetAsInteger(2);
      ds->FieldByName("Valor012024")->SetAsFloat(10 * estab);
      ds->Post();
    }
    // The regrouping changes the dataset in place, so the checks below read the same `ds`.
    nMoxConsultaCustoIndicadoresFactory()->GerarSaldoAgrupandoUltimoNivel(p)->AtualizarSaldoAgrupado(*ds);
    ASSERT_EQ(ds->RecordCount(), linhas) << agrupador;
    double soma = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) soma += ds->FieldByName("Valor012024")->AsFloat();
    // Establishment 1 brings 10 and establishment 2 brings 20. The sum has to be 30 with one row
    // or two, as merging may not lose or double an amount.
    EXPECT_DOUBLE_EQ(soma, 30);
    if (linhas == 1) {
      ds->First();
      // The merged row stands for both establishments, so its establishment column is cleared
      // instead of keeping the code of one of them.
      EXPECT_TRUE(ds->FieldByName("CodigoEstab")->IsNull());
    }
  }
}

}  // namespace
