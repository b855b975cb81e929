// Validity of the eSocial rubric of an entry and of the dismissal motive of a
// termination cause.
#include "platform/brand/NaturezasRubrica.h"
#include "wagebase/shared-rules/nMoxUtilRescisaoESocialMotivo.h"
#include "wagebase/shared-rules/nMoxUtilRubricaESocial.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

using pl::EncodeDate;

// The three rubrics differ only in where validity ends: on the last day of March 2024, one day
// before it, or never. Testing competence March 2024 against them therefore tells a month-end
// comparison from a plain date comparison.
class RubricaESocial : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    // A skip raised in the base SetUp only leaves that function, so control comes back here.
    // Without this return the inserts below would still run in a test already marked as skipped.
    if (IsSkipped()) return;
    Rubrica(1000, D(2020, 1, 1), D(2024, 3, 31));
    Rubrica(1001, D(2020, 1, 1), D(2024, 3, 30));
    Rubrica(1002, D(2020, 1, 1), pl::Variant::Null());
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL", {10, "Salário", 1000});
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL", {11, "Comissões", 1001});
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOEVENTOESOCIAL", {12, "Prêmio", 1002});
    // The rubric column is left out of the insert, so entry 13 exists without a linked rubric.
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO", {13, "Sem rubrica"});
    // Shares rubric 1001 with entry 11, so a different outcome between the two comes from the
    // table consulted, not from the validity dates.
    Inserir("SERVICOTERC", "CODIGOSERVICO, DESCRSERVICO, CODIGOEVENTOESOCIAL", {9001, "Frete", 1001});
  }
  void TearDown() override {
    // The exemption list is set through a free function, not held by the fixture, so it would
    // carry over into later tests. Emptying it here keeps the codes set by one test from exempting
    // rubrics in the next.
    pl::DefinirNaturezasQueNaoDevemSerValidadas({});
    BancoRegras::TearDown();
  }
  // The dates are variants so that a Null end can be stored, which is how a rubric stays open.
  static void Rubrica(int codigo, const pl::Variant& ini, const pl::Variant& fim) {
    Inserir("ESOCIALEVENTO", "CODIGOEVENTOESOCIAL, NATUREZA, DATAINICIAL, DATAFINAL, DESCRICAO",
            {codigo, "Natureza " + std::to_string(codigo), ini, fim, "Rubrica " + std::to_string(codigo)});
  }
};

TEST_P(RubricaESocial, ValidadePelaDataOuCompetencia) {
  struct Caso {
    TnMoxTabConsultaRubrica tabela;
    // Read according to tabela: an entry code, a service code or, for tcrESocialEvento, the rubric
    // code itself.
    int codigo;
    // Zero means no date. For entries and services it gives vrDataNula only if the linked rubric
    // has an end date, so entries 12 and 13 pass. A rubric consulted directly has zero compared
    // like any other date, which falls outside 2020 to 2024.
    pl::TDateTime data;
    // When true, the date stands for its month and the last day is compared. 01/03/2024 becomes
    // 31/03/2024, which rubric 1001 (ends 30/03) refuses although the first of March lies within
    // its validity.
    bool competencia;
    TnMoxValidacaoRubrica esperado;
  } casos[] = {
      {tcrEvento, 10, EncodeDate(2024, 3, 1), true, vrOK},                  // competence = 31/03/2024
      {tcrEvento, 11, EncodeDate(2024, 3, 1), true, vrDataForaVigencia},    // ends 30/03
      {tcrEvento, 11, EncodeDate(2024, 3, 30), false, vrOK},
      {tcrEvento, 11, EncodeDate(2024, 3, 30) + 0.75, false, vrOK},         // time of day ignored
      {tcrEvento, 11, EncodeDate(2020, 1, 1), false, vrOK},
      {tcrEvento, 11, EncodeDate(2019, 12, 31), false, vrDataForaVigencia},
      {tcrEvento, 12, EncodeDate(2040, 1, 1), false, vrOK},                 // open rubric
      {tcrEvento, 12, 0, false, vrOK},
      {tcrEvento, 13, 0, false, vrOK},                                      // no rubric
      {tcrEvento, 10, 0, true, vrDataNula},
      {tcrServicoTerc, 9001, 0, false, vrDataNula},
      {tcrServicoTerc, 9001, EncodeDate(2024, 4, 1), false, vrDataForaVigencia},
      {tcrESocialEvento, 1000, 0, false, vrDataForaVigencia},               // the empty date itself
      {tcrESocialEvento, 1000, EncodeDate(2024, 3, 31), false, vrOK},
  };
  for (const auto& c : casos) {
    TnMoxUtilRubricaESocial util(c.tabela, c.codigo, c.data, c.competencia, tvrValidarTodas);
    // Construction analyses nothing; the state changes only once a validation method is called.
    EXPECT_EQ(util.ValidacaoRubrica(), vrNaoAnalisado);
    auto r = util.GetValidacaoVigenciaESocial();
    EXPECT_EQ(r->Validacao, c.esperado) << c.tabela << " " << c.codigo << " " << pl::DateToStr(c.data);
    // A message must be present exactly when the result is not vrOK.
    EXPECT_EQ(r->Mensagem.empty(), c.esperado == vrOK) << c.codigo;
  }
}

TEST_P(RubricaESocial, MensagensEExcecoes) {
  TnMoxUtilRubricaESocial semData(tcrEvento, 10, 0, true, tvrValidarTodas);
  // The text stops after the colon because the caller supplies the field name when it asks for the
  // exception.
  const std::string nula =
      "Atenção!\r\nO Evento '10 - Salário' possui uma rubrica com data final da vigência informada.\r\n"
      "Necessário informar uma data/competência para o campo: ";
  EXPECT_EQ(MensagemDe([&] { semData.ExecutarValidacaoVigenciaESocial("Competência"); }), nula + "Competência");
  // The field name goes only into the exception; the stored message stays without it even after
  // the throwing call.
  EXPECT_EQ(semData.MensagemValidacao(), nula);

  TnMoxUtilRubricaESocial servico(tcrServicoTerc, 9001, 0, false, tvrValidarTodas);
  EXPECT_EQ(servico.GetValidacaoVigenciaESocial()->Mensagem,
            "Atenção!\r\nO Serviço '9001 - Frete' possui uma rubrica com data final da vigência informada.\r\n"
            "Necessário informar uma data/competência para o campo: ");

  // The field name is passed here too, but the expected text does not contain it: only the
  // missing-date message is completed with it.
  TnMoxUtilRubricaESocial fora(tcrEvento, 11, EncodeDate(2024, 3, 1), true, tvrValidarTodas);
  EXPECT_EQ(MensagemDe([&] { fora.ExecutarValidacaoVigenciaESocial("Competência"); }),
            "Atenção!\r\nA rubrica está fora do prazo de validade!\r\nVigência 01/01/2020 a 30/03/2024"
            "\r\nUtilize uma rubrica com prazo de validade vigente!");

  TnMoxUtilRubricaESocial valida(tcrEvento, 10, EncodeDate(2024, 3, 1), true, tvrValidarTodas);
  EXPECT_NO_THROW(valida.ExecutarValidacaoVigenciaESocial("Competência"));
  EXPECT_EQ(valida.ValidacaoRubrica(), vrOK);
}

TEST_P(RubricaESocial, RubricasIsentasSoNoModoSimplificado) {
  // The list holds rubric codes, so 1001 exempts entry 11 through its link. The date used below,
  // 01/01/2025, is past the end of both 1000 and 1001, so only an exemption can give vrOK.
  pl::DefinirNaturezasQueNaoDevemSerValidadas({1001});
  TnMoxUtilRubricaESocial isenta(tcrEvento, 11, EncodeDate(2025, 1, 1), false, tvrNaoValidarSimplificado);
  EXPECT_EQ(isenta.GetValidacaoVigenciaESocial()->Validacao, vrOK);
  // Same entry, date and list as above: with tvrValidarTodas the list has no effect.
  TnMoxUtilRubricaESocial todas(tcrEvento, 11, EncodeDate(2025, 1, 1), false, tvrValidarTodas);
  EXPECT_EQ(todas.GetValidacaoVigenciaESocial()->Validacao, vrDataForaVigencia);
  // The simplified mode alone exempts nothing; rubric 1000 is not listed and is still refused.
  TnMoxUtilRubricaESocial outra(tcrEvento, 10, EncodeDate(2025, 1, 1), false, tvrNaoValidarSimplificado);
  EXPECT_EQ(outra.GetValidacaoVigenciaESocial()->Validacao, vrDataForaVigencia);
}

class MotivoDesligamento : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Motivo("02", "Rescisão sem justa causa", D(2014, 1, 1), pl::Variant::Null());
    Motivo("40", "Rescisão antecipada de aprendizagem", D(2021, 7, 1), pl::Variant::Null());
    Motivo("33", "Motivo encerrado", D(2018, 1, 1), D(2022, 12, 31));
    Motivo("44", "Motivo futuro", D(2025, 1, 1), pl::Variant::Null());
    Causa(1, "02");
    Causa(2, "40");
    Causa(3, "33");
    Causa(4, "44");
    // This insert works only while the database does not enforce a foreign key from the cause to
    // the motive table.
    Causa(5, "77");  // motive missing from the table
  }
  // The motive code is text, which keeps the leading zero of "02".
  static void Motivo(const char* codigo, const char* descricao, const pl::Variant& ini, const pl::Variant& fim) {
    Inserir("ESOCIALMOTIVODESLIG", "CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO, DATATERMINO",
            {codigo, descricao, ini, fim});
  }
  static void Causa(int codigo, const char* motivo) {
    Inserir("CAUSADEMISSAO", "CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG", {codigo, "Causa", motivo});
  }
  // Builds a new object per call so no state passes between cases, and fills the three inputs
  // before verifying. An empty return means the termination was accepted.
  static std::string Verificar(int causa, int categoria, pl::TDateTime data) {
    TnMoxUtilRescisaoESocialMotivo util;
    util.CausaRescisao = causa;
    util.CategoriaESocial = categoria;
    util.DataRescisao = data;
    return MensagemDe([&] { util.VerificarVigenciaMotivoESocial(); });
  }
};

TEST_P(MotivoDesligamento, VigenciaECategoria) {
  const std::string categoria =
      "Categoria do trabalhador incompatível com o motivo de desligamento vinculado a causa de desligamento. Revise.";
  // Cause 2 with category 101 on 30/06/2021 breaks two rules, category and start date, and the
  // validity message is the one expected, so validity takes precedence. The message gives only the
  // start for an open motive and the full range for one with an end. Cause 99 was never inserted:
  // it is reported in 2024 but passes in 2013, so the 2014 limit also comes before the
  // missing-link check.
  struct Caso {
    int causa, categoria;
    pl::TDateTime data;
    std::string erro;
  } casos[] = {
      {1, 101, EncodeDate(2024, 5, 10), ""},
      {1, 101, EncodeDate(2014, 1, 1), ""},             // equal to the start
      {2, 103, EncodeDate(2024, 5, 10), ""},            // apprentice
      {2, 101, EncodeDate(2024, 5, 10), categoria},
      {2, 101, EncodeDate(2021, 6, 30), "O Motivo de Desligamento '40 - Rescisão antecipada de aprendizagem', não "
                                        "esta vigente para a data de rescisão utilizada. Verifique!\r\nInício da "
                                        "Vigência do Motivo de desligamento: 01/07/2021."},
      {3, 101, EncodeDate(2022, 12, 31), ""},           // equal to the end
      {3, 101, EncodeDate(2022, 12, 31) + 0.5, ""},     // time of day on the last day
      {3, 101, EncodeDate(2023, 1, 1), "O Motivo de Desligamento '33 - Motivo encerrado', não esta vigente para a "
                                       "data de rescisão utilizada. Verifique!\r\nVigência do Motivo de "
                                       "desligamento: 01/01/2018 a 31/12/2022."},
      {3, 101, EncodeDate(2017, 12, 31), "O Motivo de Desligamento '33 - Motivo encerrado', não esta vigente para "
                                         "a data de rescisão utilizada. Verifique!\r\nVigência do Motivo de "
                                         "desligamento: 01/01/2018 a 31/12/2022."},
      {4, 101, EncodeDate(2013, 12, 31), ""},           // before 2014: never refused
      {99, 101, EncodeDate(2013, 12, 31), ""},
      {5, 101, EncodeDate(2024, 5, 10), ""},            // motive not registered: nothing fires
      {99, 101, EncodeDate(2024, 5, 10),
       "Não existe relacionamento de Causa de Demissão para com o Motivo Desligamento e-Social. Verifique!"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Verificar(c.causa, c.categoria, c.data), c.erro) << c.causa << " " << pl::DateToStr(c.data);
  }
}

// A plain TEST, since these conversions need no database and so no run per engine.
TEST(MotivoDesligamentoEnumeracoes, ConversaoDosCodigos) {
  EXPECT_EQ(pl::MotivoDesligamentoDeCodigo("40"), pl::TneSocialMotivoDesligamento::nmdMotivo40);
  EXPECT_EQ(pl::MotivoDesligamentoDeCodigo(41), pl::TneSocialMotivoDesligamento::nmdMotivo41);
  // The text "02" gives the value 2, so the leading zero does not matter to the conversion.
  EXPECT_EQ(static_cast<int>(pl::MotivoDesligamentoDeCodigo("02")), 2);
  // Empty text, non-numeric text, an unknown number and Null all give nmdNenhum instead of an
  // exception.
  for (const pl::Variant& v : {pl::Variant(""), pl::Variant("x"), pl::Variant(99), pl::Variant::Null()})
    EXPECT_EQ(pl::MotivoDesligamentoDeCodigo(v), pl::TneSocialMotivoDesligamento::nmdNenhum);
  // The enumeration value is not the category code: 103 has value 3. Getting the code back takes
  // CodigoCategoriaESocial, as the round trip with 721 below checks; a cast would not do.
  EXPECT_EQ(static_cast<int>(pl::CategoriaESocialDeCodigo(103)), 3);
  EXPECT_EQ(pl::CategoriaESocialDeCodigo(555), pl::TneSocialCategoria::nctNenhuma);
  EXPECT_EQ(pl::CodigoCategoriaESocial(pl::CategoriaESocialDeCodigo(721)), 721);
}

// Each parameterised fixture needs its own line per database engine; the tests of a new one do not
// run until it is instantiated here.
INSTANTIATE_TEST_SUITE_P(Firebird, RubricaESocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RubricaESocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, MotivoDesligamento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, MotivoDesligamento, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
