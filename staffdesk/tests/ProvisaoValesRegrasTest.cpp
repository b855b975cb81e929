// Rules of the provision and voucher screens without a database.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "staffdesk/calculation/ProvisaoValesRegras.h"

namespace {

using pl::EncodeDate;

// An empty alias and message mean the period is accepted; otherwise the alias names the item the
// message belongs to. Against competence 03/2024 a period may start from 01/02 and end by 30/04,
// so 31/01 and 01/05 each miss by one day. Length is a separate check: 01/03 to 02/04 lies inside
// that window but counts 33 days.
TEST(ProvisaoValesRegras, TransportVoucherPeriodChecks) {
  const pl::TDateTime marco = EncodeDate(2024, 3, 1);
  struct Caso {
    pl::TDateTime inicial, final;
    const char* alias;
    const char* mensagem;
  } casos[] = {
      {EncodeDate(2024, 3, 1), EncodeDate(2024, 4, 1), "", ""},  // 32 days counting both ends
      {EncodeDate(2024, 3, 1), EncodeDate(2024, 4, 2), "DataInicial",
       "Data Inicial e Final do Vale Transporte não podem ter mais de 32 dias de diferença!"},
      {EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 9), "DataInicial",
       "Data final não pode ser menor que a data inicial!"},
      {EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 20), "", ""},
      {EncodeDate(2024, 1, 31), EncodeDate(2024, 2, 20), "Compet",
       "Data inicial excedeu o limite de um mês antes da competência"},
      {EncodeDate(2024, 4, 15), EncodeDate(2024, 4, 30), "", ""},
      {EncodeDate(2024, 4, 15), EncodeDate(2024, 5, 1), "Compet",
       "Data final excedeu o limite de um mês depois da competência"},
  };
  for (const Caso& c : casos) {
    const auto f = staffdesk::ValidarDatasValeTransporte(marco, c.inicial, c.final);
    EXPECT_EQ(f.Alias, c.alias) << pl::DateToStr(c.inicial) << " - " << pl::DateToStr(c.final);
    EXPECT_EQ(f.Mensagem, c.mensagem);
  }
}

TEST(ProvisaoValesRegras, ErrorReportEntryOfAWindow) {
  EXPECT_EQ(staffdesk::CabecalhoErrosProvisao("Cabeçalho"), (std::vector<std::string>{"Cabeçalho", ""}));
  const std::string linha(73, '-');
  // The text from "--" on is dropped, while the space before it stays; the message sits between
  // the two runs of 73 dashes without a line break.
  EXPECT_EQ(staffdesk::EntradaErroProvisao("1", EncodeDate(2024, 2, 1), 70, "Sem tabela de INSS -- detalhe"),
            "Empresa: 1  Competência: 01/02/2024  Tipo Cálc: 70\r\n" + linha + "Sem tabela de INSS " + linha +
                "\r\n");
  // Both spellings, "Oque" and "O que", have to count as a decision question.
  EXPECT_TRUE(staffdesk::JanelaPerguntaDecisao("Há dados pendentes. Oque deseja fazer?"));
  // the calculation's lock question
  EXPECT_TRUE(staffdesk::JanelaPerguntaDecisao("Há Empresas sendo calculadas por outro usuário neste momento.\r\n"
                                               "1\r\n\r\nO que deseja fazer?"));
  EXPECT_FALSE(staffdesk::JanelaPerguntaDecisao("Cálculo concluído."));
}

TEST(ProvisaoValesRegras, AbsenceItemsGoAfterTheAnchorOrAtTheEnd) {
  for (int n = 0; n < 5; ++n) {
    // With the anchor at 4, item n goes to 5 + n, so several items keep their order.
    EXPECT_EQ(staffdesk::PosicaoItemFalta(4, 12, n), 5 + n);
    // Without an anchor (-1) the count already includes the items added before, so it is the end
    // position and n is not added again.
    EXPECT_EQ(staffdesk::PosicaoItemFalta(-1, 12 + n, n), 12 + n);
  }
}

}  // namespace
