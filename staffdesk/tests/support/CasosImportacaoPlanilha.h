/*
 * Runs the import of a payroll spreadsheet whose first three lines give, for each column, the
 * event code, the kind of reference (H, V or R) and the title. The screen checks the sheet, writes
 * a normalized copy and one layout text per event column into a private work folder, and imports
 * from these. Rodar carries a sheet through that path and brings back the messages, the copy, the
 * layouts and the state of the folder, while Eventos reads what was stored. The tests hold the
 * import to one main rule: a sheet is stored whole or not at all. Others cover sheets imported
 * twice, limits, kinds of period and the removal of imported rows.
 */
#pragma once
// The variable-event spreadsheet import: company 1 (HORACENT '0') with
// contracts 5 and 6 (union and place rows), events 101 and 202 (of the
// monthly payroll), calculation period 3 (a monthly payroll).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/exports-imports/imports/nmoxDPImportacaoEventosVariaveis.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_importacao_planilha {

// The '0' in HORACENT decides how hours are read: with it "8,5" is 8 h 50 min, and without the row
// it is eight and a half hours. Tests that need another event, period or kind of calculation
// insert it themselves.
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, HORACENT) VALUES (1, '0')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Beto')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 5, 1, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 6, 2, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 5, "
      "DATE '2020-01-01', 1)",
      "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 6, "
      "DATE '2020-01-01', 1)",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 5, "
      "DATE '2020-01-01', 1, '1')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 6, "
      "DATE '2020-01-01', 1, '1')",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (101, 'Horas', 1)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (202, 'Valor', 2)",
      // Both calculated by the monthly payroll, the kind of period 3.
      "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (101, 1)",
      "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (202, 1)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 3, 1, "
      "DATE '2025-03-01')",
  };
}

// The layout of a value column: event 202 in column 4 of company 1, period 3.
inline const char* const kLeiauteValor =
    "object TnItemImportacao\r\n"
    "  Delimitador = '\"'\r\n"
    "  DMClassName = 'TnMoxDMEventoVariavel'\r\n"
    "  EhVariavel = True\r\n"
    "  NaoIgnorarLookup = False\r\n"
    "  Separador = ';'\r\n"
    "  SeparadorDecimal = ','\r\n"
    "  SohExportarSeTiverDetalhe = False\r\n"
    "  TamanhoRegistro = 105\r\n"
    "  Indice = 'CODIGOEMPRESA;CODIGOPERCALCULO;SEQ;CODIGOFUNCCONTR'\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOEMPRESA'\r\n    PosicaoInicio = 2\r\n    Tamanho = 5\r\n"
    "    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itValorFixo\r\n    ValorFixo = '1'\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOPERCALCULO'\r\n    PosicaoInicio = 7\r\n"
    "    Tamanho = 11\r\n    Precisao = 0\r\n    Coluna = 3\r\n    Tipo = itValorFixo\r\n    ValorFixo = '3'\r\n"
    "  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'SEQ'\r\n    PosicaoInicio = 18\r\n    Tamanho = 10\r\n"
    "    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOFUNCCONTR'\r\n    PosicaoInicio = 28\r\n"
    "    Tamanho = 7\r\n    Precisao = 0\r\n    Coluna = 1\r\n    Tipo = itCampo\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOEVENTO'\r\n    PosicaoInicio = 35\r\n    Tamanho = 5\r\n"
    "    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itValorFixo\r\n    ValorFixo = '202'\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'REFEREVENTO'\r\n    PosicaoInicio = 40\r\n    Tamanho = 18\r\n"
    "    Precisao = 2\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'VALOREVENTO'\r\n    PosicaoInicio = 58\r\n    Tamanho = 16\r\n"
    "    Precisao = 2\r\n    Coluna = 4\r\n    Tipo = itCampo\r\n    IgnorarSeNull = True\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOBENEF'\r\n    PosicaoInicio = 74\r\n    Tamanho = 3\r\n"
    "    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOCENTROCUSTO'\r\n    PosicaoInicio = 77\r\n"
    "    Tamanho = 11\r\n    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOOUTEMP'\r\n    PosicaoInicio = 88\r\n    Tamanho = 6\r\n"
    "    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOPROFTIPOAULA'\r\n    PosicaoInicio = 94\r\n"
    "    Tamanho = 11\r\n    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'BUSCARULTVALORCALC'\r\n    PosicaoInicio = 105\r\n"
    "    Tamanho = 1\r\n    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itIgnorar\r\n  end\r\n"
    "  object TnCursorLayoutField\r\n    FieldName = 'ORIGEMDADO'\r\n    PosicaoInicio = 106\r\n    Tamanho = 2\r\n"
    "    Precisao = 0\r\n    Coluna = 0\r\n    Tipo = itValorFixo\r\n    ValorFixo = '11'\r\n  end\r\n"
    "end\r\n";

// Each test runs for the TTipoCon value the suite is instantiated with, handed to the base fixture
// through Tipo.
class ImportacaoPlanilhaFixture : public teste_tela_pasta::TelaComPastaFixture,
                                  public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ImportacaoPlanilhaFixture() : TelaComPastaFixture("planilha", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // Answers given to the dialogs sit in a shared instance. They are cleared here so that a test
  // ended early by an ASSERT cannot answer the questions of the next one.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    TelaComPastaFixture::TearDown();
  }
  // Holds copies of everything a test looks at, because the screen and its work files no longer
  // exist when Rodar returns.
  struct TResultado {
    std::vector<std::string> Arvore;
    std::string Csv;
    std::vector<std::string> Leiautes;
    // The work files' folder: its own, under the temporary folder, closed to
    // other users, and gone once the screen is.
    std::string Pasta;
    bool PastaPrivada = false, PastaRemovida = false;
  };
  // The defaults import the sheet into period 3 of company 1, and extra overrides them. The sheet
  // is written to planilha.csv even when extra empties the file name, as the tests of the removal
  // do.
  TResultado Rodar(const std::string& planilha, const TValores& extra = {}) {
    const std::string arq = (pasta_ / "planilha.csv").string();
    pl::GravarConteudoEmArquivo(arq, pl::Utf8ToCp1252(planilha));
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPImportacaoEventosVariaveis");
    // The concrete type is needed for the paths of the normalized copy and of the layouts, which
    // are read below.
    auto* t = static_cast<staffdesk::TnmoxDPImportacaoEventosVariaveis*>(dm);
    for (const auto& [a, v] :
         Com({{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "3"}, {"SelecaoProcesso", "1"}, {"NomeArq", arq}}, extra))
      t->SetControlValues(a, v);
    TResultado r;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      // The exception text goes in before the messages of the tree, so a refusal is found at index
      // 0 of Arvore.
      r.Arvore.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) r.Arvore.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    // A sheet refused early leaves no normalized copy. Csv then stays empty, and the tests of
    // refused sheets check just that.
    if (!t->LocalArquivoNormalizado().empty() && pl::ArquivoExiste(t->LocalArquivoNormalizado()))
      r.Csv = pl::LerArquivo(t->LocalArquivoNormalizado());
    std::string nomes = t->LocalArquivosLayout();
    // The names are separated by CR LF with none after the last. For "a\r\nb" the first turn reads
    // a and moves i to 3, the second finds no separator, takes the rest and sets i to npos, which
    // ends the loop. A separator at the end would give one more, empty name.
    for (std::size_t i = 0; !nomes.empty() && i != std::string::npos;) {
      const std::size_t f = nomes.find("\r\n", i);
      r.Leiautes.push_back(pl::LerArquivo(nomes.substr(i, f == std::string::npos ? f : f - i)));
      i = f == std::string::npos ? f : f + 2;
    }
    if (!t->LocalArquivoNormalizado().empty()) {
      // The folder is known only through the path of the normalized copy, so Pasta stays empty
      // when the screen has set no such path.
      const std::filesystem::path pasta = std::filesystem::path(t->LocalArquivoNormalizado()).parent_path();
      r.Pasta = pasta.string();
      struct stat st {};
      std::error_code ec;
      // The permission bits must be exactly 0700: read, write and search for the owner, nothing
      // for group and others. The comparison with the temporary folder rules out work files lying
      // directly in it.
      r.PastaPrivada = ::stat(r.Pasta.c_str(), &st) == 0 && (st.st_mode & 0777) == 0700 &&
                       !std::filesystem::equivalent(pasta, pl::PegarDirTemp(), ec);
    }
    // The files must be read before this call, and the removal of the folder can be checked only
    // after it. Without a known folder PastaRemovida stays false, so a test cannot pass on a
    // folder that was never made.
    pl::DestruirDMDefinitivo(dm);
    r.PastaRemovida = !r.Pasta.empty() && !std::filesystem::exists(r.Pasta);
    return r;
  }
  // A null field comes out as an empty string between two blanks. So "5 101 1 770  11" has a
  // reference and no value, and "5 202 2  150 11" a value and no reference. The order is contract,
  // event, sequence, which may differ from the order of storage.
  static std::string Eventos() {
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM "
                              "EVENTOVARIAVEL ORDER BY 1, 2, 3");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? " " : "") + ds->Fields(i)->AsString();
      r += "; ";
    }
    return r;
  }
};

// The sheet of the classic case end to end: columns 0, 1, 2 and 4 kept,
// "12,5" written 1250 and read 12.50 hours of 60 minutes, an empty cell
// left out, a line of quotes only not written.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaNormalizadaEImportada) {
  const auto r = Rodar("Contrato;Nome;101;TOTAL;202\r\n;;H;X;V\r\nContrato;Nome;Horas;Total;Valor\r\n"
                       "5;Ana;12,5;99;150\r\n6;\"Beto\";;1;20,25\r\n\"\"\r\n");
  // The three heading lines are marked with "#" and data lines start with a blank. Numbers lose
  // the comma and keep two implied decimals: 150 becomes 15000 and 20,25 becomes 2025. The TOTAL
  // column is gone, so 202 moves from the fifth column to the fourth.
  EXPECT_EQ(r.Csv, "#;;101;202\r\n#;;H;V\r\n#Contrato;Nome;Horas;Valor\r\n 5;Ana;1250;15000\r\n 6;Beto;;2025\r\n");
  // One layout for each event column that was kept, in the order of the sheet.
  ASSERT_EQ(r.Leiautes.size(), 2u);
  // The part after "HoraParaMinuto;" is 1 when HORACENT is '0';
  // PlanilhaHoraCentesimalSemConfiguracao expects 2 there.
  EXPECT_NE(r.Leiautes[0].find("    FieldName = 'REFEREVENTO'\r\n    PosicaoInicio = 40\r\n    Tamanho = 18\r\n"
                               "    Precisao = 2\r\n    Coluna = 3\r\n    Tipo = itEventoPreDefinido\r\n"
                               "    ValorFixo = 'HoraParaMinuto;1'\r\n    IgnorarSeNull = True\r\n  end\r\n"),
            std::string::npos)
      << r.Leiautes[0];
  // The column number of the period field is 0 in this first layout and 3 in kLeiauteValor, where
  // the field is a fixed value.
  EXPECT_NE(r.Leiautes[0].find("    FieldName = 'CODIGOPERCALCULO'\r\n    PosicaoInicio = 7\r\n    Tamanho = 11\r\n"
                               "    Precisao = 0\r\n    Coluna = 0\r\n"),
            std::string::npos);
  // The second layout is compared as a whole, so a change to the name, position, size or order of
  // a field shows up here.
  EXPECT_EQ(r.Leiautes[1], kLeiauteValor);
  EXPECT_TRUE(r.PastaPrivada) << r.Pasta;
  EXPECT_TRUE(r.PastaRemovida) << r.Pasta;
  // 12,50 counts as 12 h 50 min, and 12 * 60 + 50 = 770. The sequence runs within a contract: 1
  // and 2 for contract 5, then 1 again for contract 6, whose empty hours cell made no row.
  EXPECT_EQ(Eventos(), "5 101 1 770  11; 5 202 2  150 11; 6 202 1  20,25 11; ") << r.Arvore.back();
  const std::vector<std::string> esperado = {"5 1-Registro importado - Incluído", "5 1-Registro importado - Linha: 4"};
  bool achou = false;
  for (std::size_t i = 0; i + 1 < r.Arvore.size(); ++i)
    if (r.Arvore[i].find("1-Registro importado - Incluído") != std::string::npos &&
        r.Arvore[i + 1].find("1-Registro importado - Linha: 4") != std::string::npos)
      achou = true;
  EXPECT_TRUE(achou) << ::testing::PrintToString(r.Arvore);
  EXPECT_EQ(r.Arvore.back(), std::to_string(pl::ntMsgInformacao) + " Criado Leiaute Variável para o evento 202");
  // The notices name the sheet the clerk gave, never the work folder's copy.
  EXPECT_NE(
      std::find(r.Arvore.begin(), r.Arvore.end(),
                std::to_string(pl::ntMsgInformacao) + " Importação de " + (pasta_ / "planilha.csv").string() +
                    ": 3 registro(s) importado(s), 0 recusado(s)."),
      r.Arvore.end())
      << ::testing::PrintToString(r.Arvore);
  // The work folder is gone when the clerk reads the messages, so a path into it would be of no
  // use. The check needs Pasta to be filled, since an empty text is found in every string.
  for (const std::string& a : r.Arvore) EXPECT_EQ(a.find(r.Pasta), std::string::npos) << a;
}

// Without configuration row the hour columns are centesimal.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaHoraCentesimalSemConfiguracao) {
  pl::ExecutarSQLDireto("DELETE FROM CFGEMPRESAMOX");
  // Here "8,5" is eight and a half hours, 8,5 * 60 = 510. With the configuration row the same cell
  // gives 530, as later tests show.
  const auto r = Rodar("C;N;101\r\n;;H\r\nC;N;Horas\r\n5;Ana;8,5\r\n");
  ASSERT_EQ(r.Leiautes.size(), 1u);
  EXPECT_NE(r.Leiautes[0].find("'HoraParaMinuto;2'"), std::string::npos);
  EXPECT_EQ(Eventos(), "5 101 1 510  11; ");
}

// A sheet without its three first lines, or with a cell that is not a
// number, is refused before anything is written.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaRecusada) {
  // Only two of the three heading lines are present.
  auto r = Rodar("C;N;101\r\n;;H\r\n");
  ASSERT_EQ(r.Arvore.size(), 1u);
  EXPECT_EQ(r.Arvore[0], "erro A planilha deve conter as linhas de eventos, referências e títulos.");
  EXPECT_TRUE(r.Csv.empty());
  r = Rodar("C;N;101\r\n;;H\r\nC;N;Horas\r\n5;Ana;8,5\r\n6;Beto;abc\r\n");
  ASSERT_EQ(r.Arvore.size(), 1u);
  EXPECT_EQ(r.Arvore[0], "erro A célula da linha 5, coluna 3 da planilha não é um número: \"abc\".");
  EXPECT_TRUE(r.Csv.empty());
  EXPECT_EQ(Eventos(), "");
}

// The cells are read as the clerk typed them: dots group thousands, a
// comma marks the decimals; a cell whose marks fit no number, one with an
// exponent, one larger than the calculation holds or a negative one (the
// calculation would make it 0) refuses the sheet naming the cell, and
// nothing is stored.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaLeNumerosNaFormaBrasileira) {
  // A case with an empty erro must be stored as eventos says. One with an erro must leave eventos
  // empty, and its text need only begin with erro, so some cases give just the start of the
  // message.
  struct Caso {
    std::string celula, eventos, erro;
  } casos[] = {
      {"1.500", "5 202 1  1500 11; ", ""},
      {"1.234", "5 202 1  1234 11; ", ""},
      {"1.234.567,89", "5 202 1  1234567,89 11; ", ""},
      {"1.234,5", "5 202 1  1234,5 11; ", ""},
      {"99.999.999,99", "5 202 1  99999999,99 11; ", ""},
      {"1,234.56", "",
       "erro A célula da linha 4, coluna 3 da planilha não é um número: \"1,234.56\" (use a vírgula para os "
       "decimais "
       "e o ponto para os milhares, como em 1.234,56)."},
      {"1.23", "", "erro A célula da linha 4, coluna 3 da planilha não é um número: \"1.23\" (use a vírgula"},
      {"12.3456", "",
       "erro A célula da linha 4, coluna 3 da planilha não é um número: \"12.3456\" (use a vírgula"},
      {"1e12", "", "erro A célula da linha 4, coluna 3 da planilha não é um número: \"1e12\"."},
      {"1000000000000", "",
       "erro A célula da linha 4, coluna 3 da planilha tem \"1000000000000\", que é grande demais (o maior "
       "aceito é 99.999.999,99)."},
      {"99.999.999.999,99", "",
       "erro A célula da linha 4, coluna 3 da planilha tem \"99.999.999.999,99\", que é grande demais"},
      {"100.000.000,00", "",
       "erro A célula da linha 4, coluna 3 da planilha tem \"100.000.000,00\", que é grande demais"},
      {"-1.500,00", "",
       "erro A célula da linha 4, coluna 3 da planilha tem \"-1.500,00\", que é negativo: o cálculo zera um "
       "evento de valor negativo; um desconto se lança com valor positivo num evento de desconto."},
  };
  // The dot is read by the digits around it: "1.234" has a full group of three and is 1234,
  // whereas "1.23" and "12.3456" fit no grouping and are refused rather than guessed. The limit is
  // tested from both sides, with 99.999.999,99 stored and 100.000.000,00 refused.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celula);
    // All cases share one database, and a row left by the case before would show in Eventos and
    // also raise the question about entries already in the period.
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    const auto r = Rodar("C;N;202\r\n;;V\r\nC;N;Valor\r\n5;Ana;" + c.celula + "\r\n");
    EXPECT_EQ(Eventos(), c.eventos) << ::testing::PrintToString(r.Arvore);
    if (c.erro.empty()) continue;
    ASSERT_EQ(r.Arvore.size(), 1u) << ::testing::PrintToString(r.Arvore);
    EXPECT_EQ(r.Arvore[0].rfind(c.erro, 0), 0u) << r.Arvore[0];
  }
}

// A sheet with a line refused stores nothing; corrected and run again, each
// of its lines is stored once.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaCorrigidaImportadaDeNovo) {
  // The first data line is good and common to both runs. Only the second line changes, from the
  // unknown contract 9 to contract 6.
  const std::string inicio = "C;N;101;202\r\n;;H;V\r\nC;N;Horas;Valor\r\n5;Ana;8,5;150\r\n";
  // Contract 9 fills two event columns, so one line of the sheet counts as two refused entries.
  // The two entries of contract 5 are valid but are held back with them.
  auto r = Rodar(inicio + "9;Zé;1;2\r\n");
  EXPECT_EQ(Eventos(), "");
  // The lambda holds r by reference, so after the second run it searches the new messages without
  // being defined again.
  const auto achar = [&](const std::string& parte) {
    return std::any_of(r.Arvore.begin(), r.Arvore.end(),
                       [&](const std::string& a) { return a.find(parte) != std::string::npos; });
  };
  EXPECT_TRUE(achar(std::to_string(pl::ntMsgAviso) + " Importação de " + (pasta_ / "planilha.csv").string() +
                    ": 0 registro(s) importado(s), 2 recusado(s)."))
      << ::testing::PrintToString(r.Arvore);
  EXPECT_TRUE(achar(std::to_string(pl::ntMsgErro) +
                    " Nada foi gravado: o arquivo é gravado inteiro ou não é "
                    "gravado, e 2 registro(s) foram recusados (2 válido(s) não foram "
                    "gravados)."))
      << ::testing::PrintToString(r.Arvore);
  EXPECT_TRUE(achar("Funcionário não cadastrado - Empresa: 1 - Funcionário: 9"))
      << ::testing::PrintToString(r.Arvore);
  // No entry may be reported as imported when the run ends by storing nothing.
  EXPECT_FALSE(achar("Registro importado")) << ::testing::PrintToString(r.Arvore);
  r = Rodar(inicio + "6;Beto;1;2\r\n");
  // If the refused run had left something behind, contract 5 would appear twice or its numbers
  // would not start at 1. The hours are 8 h 50 min = 530 and 1 h = 60.
  EXPECT_EQ(Eventos(), "5 101 1 530  11; 5 202 2  150 11; 6 101 1 60  11; 6 202 2  2 11; ")
      << ::testing::PrintToString(r.Arvore);
  EXPECT_TRUE(achar(": 4 registro(s) importado(s), 0 recusado(s).")) << ::testing::PrintToString(r.Arvore);
}

// A column left out is said; one with values whose event or reference has
// a typo refuses the sheet, naming it, and nothing is stored.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaColunaIlegivel) {
  // The columns of a case are the event code, the reference and the cell of the doubtful column,
  // then the message expected and whether the whole sheet is refused.
  struct Caso {
    std::string evento, referencia, valor, aviso;
    bool recusada;
  } casos[] = {
      {"4O", "H", "3",
       "Coluna 4 (\"Extra\"), evento \"4O\", referência \"H\": o evento deve ser um código numérico "
       "diferente de 0.",
       true},
      {"202", "Q", "3",
       "Coluna 4 (\"Extra\"), evento \"202\", referência \"Q\": a referência deve ser H, V ou R.", true},
      {"202", "Q", "",
       "Coluna ignorada, não é de evento: coluna 4 (\"Extra\"), evento \"202\", referência \"Q\", "
       "sem valores.",
       false},
      // Both mistyped: the code has a digit, so an event was meant.
      {"4O", "Q", "3",
       "Coluna 4 (\"Extra\"), evento \"4O\", referência \"Q\": o evento deve ser um código numérico "
       "diferente "
       "de 0 e a referência, H, V ou R.",
       true},
      {"4O", "Q", "",
       "Coluna ignorada, não é de evento: coluna 4 (\"Extra\"), evento \"4O\", referência \"Q\", sem "
       "valores.",
       false},
      {"TOTAL", "X", "3",
       "Coluna ignorada, não é de evento: coluna 4 (\"Extra\"), evento \"TOTAL\", referência "
       "\"X\", com valores não importados.",
       false},
  };
  // What decides is whether an event was meant and whether a value would be lost. "4O" ends in the
  // letter O but has a digit, so with a value it refuses the sheet, and so does 202 with reference
  // Q. Without a value both are only skipped. "TOTAL" with X has neither a digit nor a known
  // reference, and is skipped even with a value.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.evento + " " + c.referencia + " " + c.valor);
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    // The hours column beside it is always good, which tells the two outcomes apart: 530 minutes
    // are stored when the doubtful column is skipped, and nothing when the sheet is refused.
    const auto r = Rodar("C;N;101;" + c.evento + "\r\n;;H;" + c.referencia +
                         "\r\nC;N;Horas;Extra\r\n5;Ana;8,5;" + c.valor + "\r\n");
    const bool achou = std::any_of(r.Arvore.begin(), r.Arvore.end(), [&](const std::string& a) {
      return a.find(c.aviso) != std::string::npos;
    });
    EXPECT_TRUE(achou) << ::testing::PrintToString(r.Arvore);
    if (c.recusada) {
      // A refusal is the only message, so no notice of a partial import may stand beside it.
      ASSERT_EQ(r.Arvore.size(), 1u) << ::testing::PrintToString(r.Arvore);
      EXPECT_EQ(r.Arvore[0].rfind("erro A planilha não foi importada", 0), 0u) << r.Arvore[0];
      EXPECT_EQ(Eventos(), "");
    } else {
      EXPECT_EQ(Eventos(), "5 101 1 530  11; ");
    }
  }
}

// The same sheet imported again would pay twice: with the period holding
// rows of its events for its contracts the clerk is told the totals before
// and after and asked; unanswered (--yes) it is refused naming the item
// that adds, "Não importar" stores nothing, "Acrescentar" or the item adds.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaJaImportadaNoPeriodoPergunta) {
  // Event 202 comes before 101 in this sheet. The sequence follows the columns, so 202 gets number
  // 1 and 101 number 2, although Eventos lists 101 first. The totals in the message follow the
  // columns too.
  const std::string planilha = "C;N;202;101\r\n;;V;H\r\nC;N;Valor;Horas\r\n5;Ana;1.500;8,5\r\n";
  Rodar(planilha);
  ASSERT_EQ(Eventos(), "5 101 2 530  11; 5 202 1  1500 11; ");
  const std::string antes = Eventos();
  const auto tem = [](const TResultado& r, const std::string& parte) {
    return std::any_of(r.Arvore.begin(), r.Arvore.end(),
                       [&](const std::string& a) { return a.find(parte) != std::string::npos; });
  };
  // The totals are in the units of the event: 1.500,00 doubles to 3.000,00, and 530 minutes, shown
  // as 08:50, double to 1060 minutes or 17:40.
  const std::string totais =
      "Evento 202 (valor): 1 lançamento(s) de 1 contrato(s) da planilha, total 1.500,00; com a planilha, "
      "3.000,00.\r\nEvento 101 (horas): 1 lançamento(s) de 1 contrato(s) da planilha, total 08:50 horas; com "
      "a "
      "planilha, 17:40 horas.";
  // No answer is registered for this run, so the question ends in an error and the rows stay as
  // they were.
  auto r = Rodar(planilha);
  EXPECT_EQ(Eventos(), antes);
  ASSERT_EQ(r.Arvore.size(), 1u) << ::testing::PrintToString(r.Arvore);
  EXPECT_EQ(r.Arvore[0].rfind("erro O período de cálculo 3 da empresa 1 já tem eventos variáveis dos eventos "
                              "desta planilha para contratos dela",
                              0),
            0u)
      << r.Arvore[0];
  EXPECT_TRUE(tem(r, totais)) << r.Arvore[0];
  EXPECT_TRUE(tem(r, "exclua-os primeiro (Processo \"Excluir\""));
  EXPECT_TRUE(tem(r,
                  "Nada foi importado. Para acrescentar os lançamentos da planilha aos que já existem, "
                  "importe-a com \"Eventos já lançados no período\" = Acrescentar (JaLancados=1)."));
  auto& resp = pl::TnRespostasDialogo::Instancia();
  resp.SetPadrao(pl::TnRespostaPadrao::Sim);  // --yes answers no such question
  // The question needs an answer of its own, given here by the text of the button. Declining is a
  // normal end and not an error: it gives a warning in the tree and stores nothing.
  resp.Adicionar("*Acrescentar os lançamentos da planilha aos que já existem?", "Não importar");
  r = Rodar(planilha);
  EXPECT_EQ(Eventos(), antes);
  EXPECT_TRUE(tem(r, std::to_string(pl::ntMsgAviso) + " O período de cálculo 3"))
      << ::testing::PrintToString(r.Arvore);
  EXPECT_TRUE(tem(r, "A planilha não foi importada: nada foi gravado."))
      << ::testing::PrintToString(r.Arvore);
  // The earlier answer is removed first, since the next one is for the same question.
  resp.Limpar();
  resp.Adicionar("*Acrescentar os lançamentos da planilha aos que já existem?", "Acrescentar");
  Rodar(planilha);
  // The added rows continue the numbering of the contract, 3 for event 202 and 4 for 101, and the
  // existing rows are left untouched.
  EXPECT_EQ(Eventos(), "5 101 2 530  11; 5 101 4 530  11; 5 202 1  1500 11; 5 202 3  1500 11; ");
  resp.Limpar();
  // The item set to 1 replaces the dialog altogether, as no answer is registered at this point.
  // The totals are still reported: two entries of 1.500,00 make 3.000,00, and the sheet brings
  // them to 4.500,00.
  r = Rodar(planilha, {{"JaLancados", "1"}});
  EXPECT_EQ(Eventos(),
            "5 101 2 530  11; 5 101 4 530  11; 5 101 6 530  11; 5 202 1  1500 11; 5 202 3  1500 11; "
            "5 202 5  1500 11; ");
  EXPECT_TRUE(tem(r,
                  "Evento 202 (valor): 2 lançamento(s) de 1 contrato(s) da planilha, total 3.000,00; com a "
                  "planilha, 4.500,00."))
      << ::testing::PrintToString(r.Arvore);
  EXPECT_TRUE(tem(r,
                  "Os lançamentos da planilha foram acrescentados, como pedido em \"Eventos já lançados no "
                  "período\"."));
}

// Rows of the period that another contract, event or screen holds: a row of
// another contract or event is no repeat; one the bulk screen wrote is, and
// the message does not send the clerk to "Excluir", which leaves it.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaComLancamentosDeOutrasTelas) {
  // The two rows have origin 2, where the import writes 11. One is of contract 6 and event 202,
  // the other of contract 5 and event 101.
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "SEQ, VALOREVENTO, ORIGEMDADO) VALUES (1, 6, 3, 202, 1, 20, 2)");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "SEQ, REFEREVENTO, ORIGEMDADO) VALUES (1, 5, 3, 101, 1, 60, 2)");
  // The sheet brings contract 5 with event 202. Each stored row shares only one of the two with
  // it, so no question is raised, and the new row takes number 2 after the 1 that contract 5
  // already has.
  Rodar("C;N;202\r\n;;V\r\nC;N;Valor\r\n5;Ana;150\r\n");
  EXPECT_EQ(Eventos(), "5 101 1 60  2; 5 202 2  150 11; 6 202 1  20 2; ");
  // Now contract and event both match a stored row, and the origin of that row makes no difference
  // to the refusal. The message adds 20,00 and 150,00 to 170,00 and says that no entry came from a
  // spreadsheet.
  const auto r = Rodar("C;N;202\r\n;;V\r\nC;N;Valor\r\n6;Beto;150\r\n");
  ASSERT_EQ(r.Arvore.size(), 1u) << ::testing::PrintToString(r.Arvore);
  EXPECT_NE(
      r.Arvore[0].find("Evento 202 (valor): 1 lançamento(s) de 1 contrato(s) da planilha, total 20,00; com a "
                       "planilha, 170,00.\r\nNenhum deles veio de uma planilha: foram lançados por outras "
                       "telas."),
      std::string::npos)
      << r.Arvore[0];
  EXPECT_EQ(Eventos(), "5 101 1 60  2; 5 202 2  150 11; 6 202 1  20 2; ");
}

// A contract dismissed after the period was active in it: its entry of the
// month is stored, as a late correction must be.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaContratoDemitidoDepoisDoPeriodo) {
  // The dismissal in May comes after the period, which is March 2025, so the contract still takes
  // entries for it.
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-05-15' WHERE CODIGOFUNCCONTR = 6");
  Rodar("C;N;202\r\n;;V\r\nC;N;Valor\r\n6;Beto;123,45\r\n");
  EXPECT_EQ(Eventos(), "6 202 1  123,45 11; ");
}

// "Excluir" removes, through the bulk screen, only what imports wrote; a
// "Não" removes nothing.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaExclusaoDosImportados) {
  // Two rows of the same event and period, one with the origin 11 of the import and one with
  // origin 2. Only the first may be removed.
  pl::ExecutarSQLDireto("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                        "SEQ, VALOREVENTO, ORIGEMDADO) VALUES (1, 5, 3, 101, 1, 10, 11)");
  pl::ExecutarSQLDireto("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                        "SEQ, VALOREVENTO, ORIGEMDADO) VALUES (1, 6, 3, 101, 1, 20, 2)");
  auto& resp = pl::TnRespostasDialogo::Instancia();
  resp.Adicionar("Deseja excluir todos os Eventos importados*", "Não");
  // Process 2 works without a sheet, so the file name is emptied and the events to remove are
  // given by code.
  Rodar("", {{"SelecaoProcesso", "2"}, {"NomeArq", ""}, {"Eventos", "101"}});
  EXPECT_EQ(Eventos(), "5 101 1  10 11; 6 101 1  20 2; ");
  // The "Não" has to be cleared, or it would remain registered beside the "Sim" for the same
  // question.
  resp.Limpar();
  resp.SetPadrao(pl::TnRespostaPadrao::Sim);
  resp.Adicionar("Deseja excluir todos os Eventos importados*", "Sim");
  Rodar("", {{"SelecaoProcesso", "2"}, {"NomeArq", ""}, {"Eventos", "101"}});
  // The event filter matches both rows, so it is the origin that keeps the row of contract 6.
  EXPECT_EQ(Eventos(), "6 101 1  20 2; ");
}

// The kind of period decides what is paid: a December monthly payroll also
// calculates the 13th salary's events, another month's does not; refused,
// the sheet names the period, its kind and the event, and stores nothing.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaDeEventoQueOTipoDoPeriodoNaoCalcula) {
  // Event 303 is tied to calculation kind 21 only, while both periods are of kind 1. Period 8
  // differs from period 3 in its month alone, December instead of March.
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (303, 'Gratificação', 2)");
  pl::ExecutarSQLDireto("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (303, 21)");
  pl::ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
      "(1, 8, 1, DATE '2025-12-01')");
  const std::string planilha = "C;N;202;303\r\n;;V;V\r\nC;N;Valor;Grat\r\n5;Ana;10;20\r\n";
  // Event 202 would be accepted in period 3, but one event the period does not calculate refuses
  // the whole sheet.
  const auto recusada = Rodar(planilha);
  ASSERT_FALSE(recusada.Arvore.empty());
  EXPECT_EQ(
      recusada.Arvore[0],
      "erro O período de cálculo 3 (03/2025) da empresa 1 é de Folha Mensal, que não calcula o evento 303 "
      "(Gratificação) da planilha: o cálculo do período não pagaria esses lançamentos, e nada foi importado. "
      "Importe a planilha num período de um tipo que calcule o evento, ou tire da planilha a coluna dele.");
  EXPECT_EQ(Eventos(), "");
  // The same sheet passes in December, and both events are stored.
  Rodar(planilha, {{"CodigoPerCalculo", "8"}});
  EXPECT_EQ(Eventos(), "5 202 1  10 11; 5 303 2  20 11; ");
}

// The same contract in two lines: both stored (the calculation pays their
// sum), and said with the lines and the total.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaComOMesmoContratoEmDuasLinhas) {
  const auto r = Rodar("C;N;202\r\n;;V\r\nC;N;Valor\r\n5;Ana;10\r\n6;Beto;7\r\n5;Ana;20\r\n");
  // A repeat inside one sheet is only a warning, unlike entries already in the period. The two
  // rows stay separate, numbered 1 and 2, and are not merged into one of 30.
  EXPECT_EQ(Eventos(), "5 202 1  10 11; 5 202 2  20 11; 6 202 1  7 11; ");
  EXPECT_NE(
      std::find(r.Arvore.begin(), r.Arvore.end(),
                std::to_string(pl::ntMsgAviso) +
                    " Evento 202 (valor): 1 contrato(s) em mais de uma linha da planilha; cada linha é um "
                    "lançamento, e o cálculo paga a soma deles (contrato 5, linhas 4 e 6, total 30,00)."),
      r.Arvore.end())
      << ::testing::PrintToString(r.Arvore);
  // Two lines whose sum passes what the calculation holds for one month.
  const auto grande =
      Rodar("C;N;202\r\n;;V\r\nC;N;Valor\r\n6;Beto;60.000.000,00\r\n6;Beto;40.000.000,00\r\n");
  // Each of the two cells is below the limit, but together they reach 100.000.000,00 against
  // 99.999.999,99. Contract 6 already has a row of event 202 from the first run, yet the message
  // about the sum is the one expected first.
  ASSERT_FALSE(grande.Arvore.empty());
  EXPECT_EQ(
      grande.Arvore[0],
      "erro A planilha não foi importada: as 2 linhas do contrato 6 no evento 202 (linhas 4 e 5) somam "
      "100.000.000,00, que é grande demais (o maior aceito é 99.999.999,99) para o lançamento de um mês. "
      "Nada foi gravado.");
  // The rows are those of the first run, which the refused sheet neither changed nor added to.
  EXPECT_EQ(Eventos(), "5 202 1  10 11; 5 202 2  20 11; 6 202 1  7 11; ");
}

// A sheet of more entries than one import of a period takes is refused
// naming the limit, before anything is read into the database.
TEST_P(ImportacaoPlanilhaFixture, PlanilhaAlemDoQueUmPeriodoComporta) {
  std::string planilha = "C;N;101;202\r\n;;H;V\r\nC;N;Horas;Valor\r\n";
  // The limit counts filled event cells and not lines: 100.001 lines with two cells make 200.002
  // entries, just above 200.000.
  for (int i = 0; i < 100001; ++i) planilha += "5;Ana;1;2\r\n";
  const auto r = Rodar(planilha);
  ASSERT_FALSE(r.Arvore.empty());
  // All the lines are of the same contract, which would also call for the warning about repeats.
  // The limit must still be the first message.
  EXPECT_NE(
      r.Arvore[0].find("tem mais de 200.000 lançamentos (células de evento preenchidas), mais do que a "
                       "importação dos eventos variáveis de um período aceita (200.000 por planilha): nada "
                       "foi importado."),
      std::string::npos)
      << r.Arvore[0];
  EXPECT_EQ(Eventos(), "");
}

}  // namespace teste_importacao_planilha
