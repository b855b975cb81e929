// The periodicity of an annuity structure and the days of proportional
// notice of a termination.
#include <gtest/gtest.h>

#include "wagebase/payroll-records/TipoAnuidade.h"
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

using pl::EncodeDate;
using pl::VarArrayOf;

TEST(TipoAnuidade, QuartoGrupoDaEstrutura) {
  EXPECT_EQ(PegarTipoAnuidade("01.01.13.01"), tnAnuenio);
  EXPECT_EQ(PegarTipoAnuidade("04.02.13.02"), tnBienio);
  EXPECT_EQ(PegarTipoAnuidade("02.01.13.05"), tnQuinquenio);
  EXPECT_EQ(PegarTipoAnuidade("01.01.13.06"), tnTempoServico);
  for (const char* e :
       {"01.01.13.07", "01.01.13.00", "01.01.13", "", "01.01.13.1", "01.01.13.16", "0101131301"})
    EXPECT_EQ(PegarTipoAnuidade(e), tnAnuidadeIndefinida) << e;
}

struct TCasoAviso {
  const char* Nome;
  pl::TDateTime Admissao, Rescisao;
  int Dias, Flags;
};
class AvisoPrevioProporcional : public ::testing::TestWithParam<TCasoAviso> {};

TEST_P(AvisoPrevioProporcional, TrintaDiasMaisTresPorAnoCompleto) {
  const TCasoAviso& k = GetParam();
  const auto v = TnMoxAvisoPrevio::DiasAvisoPrevio(k.Admissao, k.Rescisao);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[TnMoxAvisoPrevio::GetixVetorNumDias()], k.Dias) << k.Nome;
  EXPECT_EQ(v[TnMoxAvisoPrevio::GetixVetorFerias()], k.Flags) << k.Nome;
  EXPECT_EQ(v[TnMoxAvisoPrevio::GetixVetor13salario()], k.Flags) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, AvisoPrevioProporcional,
    ::testing::Values(
        TCasoAviso{"menos de um ano", EncodeDate(2020, 3, 10), EncodeDate(2021, 3, 9), 30, 1},
        TCasoAviso{"um ano completo no dia", EncodeDate(2020, 3, 10), EncodeDate(2021, 3, 10), 33, 1},
        TCasoAviso{"cinco anos", EncodeDate(2015, 1, 1), EncodeDate(2020, 6, 30), 45, 1},
        TCasoAviso{"vinte anos: 90", EncodeDate(2000, 1, 1), EncodeDate(2020, 1, 1), 90, 1},
        TCasoAviso{"trinta anos: ainda 90", EncodeDate(1990, 1, 1), EncodeDate(2020, 1, 1), 90, 1},
        TCasoAviso{"sem contrato", 0, EncodeDate(2020, 1, 1), 0, 0},
        TCasoAviso{"rescisão antes da admissão", EncodeDate(2020, 1, 2), EncodeDate(2020, 1, 1), 0, 0}));

using AvisoPrevioBanco = BancoRegras;

TEST_P(AvisoPrevioBanco, AdmissaoDoContratoNoBanco) {
  Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, CPFFUNC", VarArrayOf({50, "12345678909"}));
  Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
          VarArrayOf({2, 5, 50, 1, D(2014, 4, 1)}));
  TnMoxAvisoPrevio a;
  EXPECT_EQ(a.PegarDiasAvisoPrevio(2, 5, EncodeDate(2020, 4, 1))[TnMoxAvisoPrevio::GetixVetorNumDias()], 48);
  // Another contract of the company: no notice.
  EXPECT_EQ(a.PegarDiasAvisoPrevio(2, 6, EncodeDate(2020, 4, 1)), std::vector<int>({0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Bancos, AvisoPrevioBanco,
                         ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
