/*
 * Seeds a test database with dated events for one employee contract and defines a macro that
 * stamps out four tests reading them back through a record sheet object. Three of the tests first
 * call the seeding function, while the fourth inserts its own rows. Each test then picks the
 * contract and the wanted histories on the object, runs the loaders and compares the resulting
 * datasets with one text. In that text a colon separates columns, a semicolon ends a row and a
 * tilde stands for an empty value. The expected texts are worked out from the seeded numbers, so a
 * changed row here means a changed text in the macro.
 */
#pragma once
// The event histories of the record sheet on the register of the base's
// cases, extended: contract 2 with a leave, two vacation receipts (one with
// the sold days first, one of sold days only, and a split part), a
// termination in March 2022 with notice and union events, two contribution
// forms of March, a CIPA mandate and a dependant.
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"

namespace teste {

// Inserts the rows shared by the first three tests. They hang on company 1 and contract 2, and on
// union 1, none of which is created here, so the base register must already be in place. The
// inserts are plain, with no delete or existence check before them, so call this once per test and
// before the first loader runs. Lookup rows go in ahead of the rows that name them, and that order
// should be kept when adding cases.
inline void CadastroEventosFicha() {
  // Takes a std::string and not a character pointer because the loops below build their statements
  // by concatenation.
  auto sql = [](const std::string& s) { pl::ExecutarSQLDireto(s); };
  // This text, and not the code 10, is what the leave history shows in DescrSit, for both leaves
  // below.
  sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (10, 'Doença')");
  // A closed leave with mixed flags, so that a swap between the three loss columns would show:
  // they read back as 1, 0 and 1. The length counts both ends, so 1 to 10 March gives 10 days in
  // DiasAfastamento.
  sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, PERDEFERIAS, "
      "PERDE13, PERDEDSR) VALUES (1, 2, DATE '2021-03-01', 1, 10, DATE '2021-03-10', '1', '0', '1')");
  // The open leave, with no end date and no flags given. The sheet must show the three flags as 0
  // and leave both the end date and the number of days empty, since there is no end to count to.
  sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES "
      "(1, 2, DATE '2021-11-01', 1, 10)");
  // Each string supplies two column values, the first and last day of a period, so the comma
  // between them is part of the SQL. The receipts below refer to a period by its first day in
  // DATAINICIAL. The 2 absences are stored on the period only, yet they appear as DiasFaltas on
  // the listed vacation rows, which shows that the loader joins period and receipt.
  for (const char* p : {"DATE '2021-01-01', DATE '2021-12-31'", "DATE '2022-01-01', DATE '2022-12-31'"})
    sql(std::string("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DIASFALTAS) "
                    "VALUES (1, 2, ") + p + ", 2)");
  // 20 days of rest and 10 sold from the first day; the split part (SEQ 2)
  // is not listed; the 2022 period only sold days.
  sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, TIPORECIBO) VALUES (1, 2, DATE '2021-01-01', "
      "DATE '2022-02-01', 1, DATE '2022-03-02', 20, 10, DATE '2022-02-01', 1)");
  // Same period as the receipt above but with sequence 2, and it must add no row to the expected
  // list. Its 10 days from 1 to 10 June are a plausible vacation in themselves, so a loader that
  // stopped leaving out split parts would show a third row. The first test later changes the sold
  // days with a condition on sequence 1, which keeps this row as it is.
  sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DIASFERIAS, DIASABONO, TIPORECIBO) VALUES (1, 2, DATE '2021-01-01', DATE '2022-06-01', 2, "
      "DATE '2022-06-10', 10, 0, 1)");
  // With 0 days of rest, the whole span from 10 to 19 January 2023 belongs to the 10 sold days.
  // The sheet therefore leaves the rest dates empty, although DATAINICIALFERIAS and
  // DATAFINALFERIAS are filled in here, and shows the span as the sold days. Receipt type 2 reads
  // "Coletiva", against "Normal" for type 1 in the first receipt, so the two listed rows cover
  // both texts.
  sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, TIPORECIBO) VALUES (1, 2, DATE '2022-01-01', "
      "DATE '2023-01-10', 1, DATE '2023-01-19', 0, 10, DATE '2023-01-10', 2)");
  // The termination: notice from 1 March, 30 indemnified and 3 extra days.
  sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, TIPOAFASTCAGED) VALUES (5, 'Sem justa causa', 32)");
  // Feeds the end of notice, which is worked out from DATAAVISOPREVIO and the two day counts, 30 +
  // 3 = 33. With INICIOCONTAGEM '1' the first day counts, so 1 March plus 32 days gives 2 April;
  // the test then sets it to '0' and expects 3 April. With both counts at 0 there is no end date
  // at all. The termination is dated 25 March but paid on 1 April, and its union amounts are still
  // expected under March, so the payment month must not decide the row.
  sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOCAUSA, DIASAVINDEN, DIASAVISOREAVIDO, DATAAVISOPREVIO, DIASAVISOTRAB, INICIOCONTAGEM, DIASTRAB) VALUES "
      "(1, 2, 1, DATE '2022-03-25', DATE '2022-04-01', 1, 5, 30, 3, DATE '2022-03-01', 0, '1', 25)");
  // The structure code in the third value decides the column an amount lands in: 97.01.01 goes to
  // Contribuicao and 97.01.02 to Confederativa. The event numbers only link these rows to the
  // termination events below.
  for (const char* e : {"9701, 'Contribuição sindical', '97.01.01'", "9702, 'Confederativa', '97.01.02'"})
    sql(std::string("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (") + e + ")");
  // Adds to the type 1 form of the same month, so Contribuicao reads 40 + 15 = 55 without a type
  // filter. With the filter "2;3" this amount drops out and the column falls to 40, which is how
  // the test sees that the filter acts on termination events.
  sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) VALUES "
      "(1, 2, 1, 9701, 15)");
  // Adds to the type 3 form, giving 12 + 7 = 19 in Confederativa. Type 3 is in the filter "2;3",
  // so the sum stays 19 with and without it.
  sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) VALUES "
      "(1, 2, 1, 9702, 7)");
  // Forms of types 1 and 3 in March 2022.
  sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
      "(1, 30, 1, DATE '2022-03-01')");
  // Each string is a form type and its amount. Both forms belong to period 30, whose COMPET of 1
  // March puts them in the same row as the termination amounts. Type 1 fills Contribuicao with 40
  // and type 3 fills Confederativa with 12; no form has another type, so Assistencial and
  // Mensalidade stay empty. The filter "2;3" leaves out neither form, so the 40 remains even
  // though type 1 is not in the list.
  for (const char* g : {"1, 40", "3, 12"})
    sql(std::string("INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOSIND, TIPOGRCS, "
                    "VALORCONTRIB) VALUES (1, 2, 30, 1, ") + g + ")");
  // Supplies the text that the mandate below shows as DescrCipa.
  sql("INSERT INTO CIPA (CODIGOCIPA, DESCRICAO) VALUES (3, 'Titular')");
  // The mandate is given only a start date, which is enough for it to be listed.
  sql("INSERT INTO FUNCCIPA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCIPA, DATAINICIAL) VALUES "
      "(1, 2, 3, DATE '2021-07-01')");
  // The two age limits differ on purpose: 0 must come out empty, while 14 must come out as 14. The
  // CPF is a single space, not null, so the loader has to treat blank text as empty too. Kinship 1
  // is expected as "Filho/Filha".
  sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
      "IDADELIMIR, IDADELIMSALFAM, CPFDEPEND) VALUES (1, 2, 1, 'Filha', DATE '2015-02-02', 1, 0, 14, ' ')");
}

}  // namespace teste

// Expand once per fixture class, since the test names are fixed. Ficha() must return a reference,
// and Linhas and the history constants must be visible there. Comments inside need the block form,
// because the joined lines would let a line comment swallow the rest. Loaders run again on the
// same object, so each must replace its earlier rows, and an empty Historicos must leave the
// vacation dataset empty. TipoGRCS takes types 1 to 5 separated by semicolons; "2,3", "6" and
// "2;;3" must throw with the fixed message start. Notes appear only once ImprimeOBS is set.
#define CASOS_FICHA_REGISTRO_EVENTOS(Classe)                                                                    \
  TEST_F(Classe, EventosFeriasComAbonoNoInicioESoAbono) {                                                      \
    teste::CadastroEventosFicha();                                                                             \
    auto& f = Ficha();                                                                                         \
    f.CodigoFuncContr = "2";                                                                                   \
    f.Historicos = {hiFerias};                                                                                 \
    f.CarregarFerias();                                                                                        \
    /* The rest starts 10 days on, the sold days run from the first day; a period of sold days only has */     \
    /* no rest dates; the split part is not listed. */                                                         \
    EXPECT_EQ(Linhas(f.cdsFuncFerias, {"DataInicial", "DataFinal", "DataInicialFerias", "DataFinalFerias",     \
                                       "DataInicialAbono", "DataFinalAbono", "DiasFerias", "DiasAbono",        \
                                       "TipoRecibo", "DiasFaltas"}),                                           \
              "2021-01-01:2021-12-31:2022-02-11:2022-03-02:2022-02-01:2022-02-10:20:10:Normal:2;"             \
              "2022-01-01:2022-12-31:~:~:2023-01-10:2023-01-19:0:10:Coletiva:2;");                            \
    /* Sold days after the start of the rest: the rest ends the day before them. */                            \
    pl::ExecutarSQLDireto("UPDATE RECIBOFERIAS SET DATAABONO = DATE '2022-02-21' WHERE DATAINICIAL = "         \
                          "DATE '2021-01-01' AND SEQRECIBOFERIAS = 1");                                        \
    f.CarregarFerias();                                                                                        \
    EXPECT_EQ(Linhas(f.cdsFuncFerias, {"DataInicialFerias", "DataFinalFerias", "DataInicialAbono",             \
                                       "DataFinalAbono"}),                                                     \
              "2022-02-01:2022-02-20:2022-02-21:2022-03-02;~:~:2023-01-10:2023-01-19;");                       \
    f.Historicos = {};                                                                                         \
    f.CarregarFerias();                                                                                        \
    EXPECT_TRUE(f.cdsFuncFerias.IsEmpty());                                                                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, EventosAfastamentoRescisaoAvisoECausaDispensa) {                                              \
    teste::CadastroEventosFicha();                                                                             \
    auto& f = Ficha();                                                                                         \
    f.CodigoFuncContr = "2";                                                                                   \
    f.Historicos = {hiAfastamentos, hiRescisao, hiCipa, hiDependentes};                                        \
    f.CarregarAfastamentos();                                                                                  \
    EXPECT_EQ(Linhas(f.cdsFuncAfastamento,                                                                     \
                     {"DataAfast", "DataTermino", "DescrSit", "PerdeFerias", "Perde13", "PerdeDSR",            \
                      "DiasAfastamento"}),                                                                     \
              "2021-03-01:2021-03-10:Doença:1:0:1:10;2021-11-01:~:Doença:0:0:0:~;");                          \
    f.CarregarRescisao();                                                                                      \
    /* 1 March + 30 + 3, counted from the first day: 2 April; CAGED type 32 reads "Dispensa". */              \
    EXPECT_EQ(Linhas(f.cdsFuncRescisao, {"DataResc", "DescrCausa", "DiasAvInden", "DiasAvReav",               \
                                         "DataFinalAviso", "InicioContagem", "DiasTrab"}),                     \
              "2022-03-25:Dispensa:3:3:2022-04-02:1:25;");                                                     \
    pl::ExecutarSQLDireto("UPDATE RESCISAO SET INICIOCONTAGEM = '0'");                                         \
    f.CarregarRescisao();                                                                                      \
    EXPECT_EQ(Linhas(f.cdsFuncRescisao, {"DataFinalAviso"}), "2022-04-03;");                                   \
    pl::ExecutarSQLDireto("UPDATE RESCISAO SET DIASAVINDEN = 0, DIASAVISOREAVIDO = 0");                        \
    f.CarregarRescisao();                                                                                      \
    EXPECT_EQ(Linhas(f.cdsFuncRescisao, {"DataFinalAviso"}), "~;");                                            \
    f.CarregarCipa();                                                                                          \
    EXPECT_EQ(Linhas(f.cdsFuncCipa, {"CodigoCipa", "DescrCipa", "DataInicial"}), "3:Titular:2021-07-01;");     \
    f.CarregarDependentes();                                                                                   \
    /* An age limit of 0 and a blank CPF stay empty; the kinship reads its text. */                           \
    EXPECT_EQ(Linhas(f.cdsFuncDependente,                                                                      \
                     {"CodigoDepend", "NomeDepend ", "IDADELIMIR", "IDADELIMSALFAM", "CPFDEPEND", "Parentesco"}), \
              "1:Filha:~:14:~:Filho/Filha;");                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, EventosContribuicoesSindicaisPorCompetencia) {                                                \
    teste::CadastroEventosFicha();                                                                             \
    auto& f = Ficha();                                                                                         \
    f.CodigoFuncContr = "2";                                                                                   \
    f.Historicos = {hiValoresSindicais, hiSindicato};                                                          \
    f.CarregarValoresSindicais();                                                                              \
    /* Forms of types 1 and 3 and the termination's 97.01.01 and 97.01.02, all March: one row. */             \
    EXPECT_EQ(Linhas(f.cdsValoresSindicais, {"Compet", "CodigoSind", "Contribuicao", "Assistencial",           \
                                             "Confederativa", "Mensalidade"}),                                 \
              "2022-03-01:1:55:~:19:~;");                                                                      \
    /* Types 2 and 3: the forms all count, the termination only 97.01.02. */                                  \
    f.TipoGRCS = "2;3";                                                                                        \
    f.CarregarValoresSindicais();                                                                              \
    EXPECT_EQ(Linhas(f.cdsValoresSindicais, {"Contribuicao", "Confederativa"}), "40:19;");                     \
    /* Anything but a list of types 1 to 5 is refused before any query. */                                     \
    for (const char* t : {"1) or (1=1", "2,3", "6", "2;;3"}) {                                                \
      f.TipoGRCS = t;                                                                                          \
      try {                                                                                                    \
        f.CarregarValoresSindicais();                                                                          \
        ADD_FAILURE() << t;                                                                                    \
      } catch (const std::exception& e) {                                                                      \
        EXPECT_EQ(std::string(e.what()).rfind("Tipo de contribuição sindical inválido: \"", 0), 0u) << t;      \
      }                                                                                                        \
    }                                                                                                          \
    f.CarregarSindicatos();                                                                                    \
    EXPECT_EQ(Linhas(f.cdsFuncSindicato, {"CodigoSind", "NomeSind", "DataInicial"}),                           \
              "1:Sindicato Comerciários:2021-01-01;");                                                         \
  }                                                                                                               \
                                                                                                               \
  TEST_F(Classe, EventosAnotacoesExamesEstabilidadeESeguros) {                                                 \
    auto sql = [](const char* s) { pl::ExecutarSQLDireto(s); };                                                \
    sql("INSERT INTO ANOTACAO (CODIGOANOT, DESCRANOT) VALUES (1, 'Elogio')");                                  \
    sql("INSERT INTO FUNCANOTACAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAANOT, CODIGOANOT, OBSERV) VALUES "      \
        "(1, 2, DATE '2021-08-01', 1, 'Bom trabalho')");                                                       \
    sql("INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED) VALUES (1, 'Admissional')");                  \
    sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (9, 'Clínica Externa')");                          \
    sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, RESPONSAVEL, "   \
        "CODIGOTERC, RESULTEXAME) VALUES (1, 2, 1, DATE '2021-01-05', 2, 9, 1)");                              \
    sql("INSERT INTO ESTABILIDADE (CODIGOESTABIL, DESCRESTABIL) VALUES (4, 'Acidente')");                      \
    sql("INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESTABIL) VALUES "         \
        "(1, 2, DATE '2021-09-01', 4)");                                                                       \
    sql("INSERT INTO SEGURO (CODIGOSEGURO, NOMESEGURO) VALUES (2, 'Vida')");                                   \
    sql("INSERT INTO FUNCSEGURO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSEGURO) VALUES "           \
        "(1, 2, DATE '2021-02-01', 2)");                                                                       \
    sql("INSERT INTO FUNCSEGUROPROP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSEGURO) VALUES "       \
        "(1, 2, DATE '2021-03-01', 2)");                                                                       \
    auto& f = Ficha();                                                                                         \
    f.CodigoFuncContr = "2";                                                                                   \
    f.Historicos = {hiAnotacoes, hiExamesMedicos, hiEstabilidades, hiSeguro, hiSeguroProporcional};            \
    f.CarregarAnotacoes(); /* without ImprimeOBS: no notes */                                                  \
    EXPECT_EQ(Linhas(f.cdsFuncAnotacao, {"DataAnot", "DescrAnot", "Observ", "Seq"}), "2021-08-01:Elogio:~:1;");  \
    f.ImprimeOBS = true;                                                                                       \
    f.CarregarAnotacoes();                                                                                     \
    EXPECT_EQ(Linhas(f.cdsFuncAnotacao, {"Observ"}), "Bom trabalho;");                                         \
    f.CarregarExamesMedicos(); /* made by a third party, not yet realised */                                   \
    EXPECT_EQ(Linhas(f.cdsFuncExameMedico,                                                                     \
                     {"DescrExameMed", "DataRealizado", "Responsavel", "NomeResponsavel", "ResultExame"}),      \
              "Admissional:~:2:Clínica Externa:1;");                                                           \
    f.CarregarEstabilidades();                                                                                 \
    EXPECT_EQ(Linhas(f.cdsFuncEstabilidade, {"DataInicial", "DescrEstabil", "CodigoEstab"}),                   \
              "2021-09-01:Acidente:1;");                                                                       \
    f.CarregarSeguros();                                                                                       \
    f.CarregarSegurosProporcionais();                                                                          \
    EXPECT_EQ(Linhas(f.cdsFuncSeguro, {"DataInicial", "NomeSeguro"}), "2021-02-01:Vida;");                     \
    EXPECT_EQ(Linhas(f.cdsFuncSeguroProporcional, {"DataInicial", "NomeSeguro"}), "2021-03-01:Vida;");         \
  }
