#include "platform/files/GeneratorFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GerarArquivoGenerator.h"
#include "platform/files/tests/TempDir.h"
#include "platform/files/tests/XlsxRead.h"

using namespace pl;

namespace {

// Splits CR LF terminated text into lines; fails when a line ends otherwise.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t b = 0;
  while (b < bytes.size()) {
    std::size_t e = bytes.find("\r\n", b);
    EXPECT_NE(e, std::string::npos) << "line without CR LF";
    if (e == std::string::npos) break;
    EXPECT_EQ(bytes.substr(b, e - b).find('\n'), std::string::npos);
    out.push_back(bytes.substr(b, e - b));
    b = e + 2;
  }
  return out;
}

const TDateTime kDia = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9);

struct FieldCase {
  const char* what;
  std::function<TColuna*(TRecord*)> make;
  Variant value;  // Empty: never set
  const char* expected;
};

}  // namespace

// Each field kind as it lands on a text line (UTF-8 before the code page).
TEST(GeneratorField, RendersEachKindAsTheLayoutsExpect) {
  const std::vector<FieldCase> cases = {
      {"text left", [](TRecord* r) { return r->CreateFieldToString("A", 6, ' ', taLeftJustify); }, Variant("ab"), "ab    "},
      {"text right", [](TRecord* r) { return r->CreateFieldToString("A", 6, ' ', taRightJustify); }, Variant("ab"), "    ab"},
      {"text zero right", [](TRecord* r) { return r->CreateFieldToString("A", 5, '0', taRightJustify); }, Variant("12"), "00012"},
      {"text centred", [](TRecord* r) { auto c = r->CreateFieldToString("A", 7, '*', taLeftJustify); c->SetAlignment(taCenter); return c; }, Variant("ab"), "**ab***"},
      {"text accents count as characters", [](TRecord* r) { return r->CreateFieldToString("A", 6, ' ', taLeftJustify); }, Variant("Ação"), "Ação  "},
      {"text longer is cut", [](TRecord* r) { return r->CreateFieldToString("A", 3, ' ', taLeftJustify); }, Variant("Ãbcdef"), "Ãbc"},
      {"text never set prints its fill", [](TRecord* r) { return r->CreateFieldToString("A", 4, '0', taLeftJustify); }, Variant(), "0000"},
      {"text NUL fill pads nothing", [](TRecord* r) { return r->CreateFieldToString("A", 8, '\0', taLeftJustify); }, Variant("ab"), "ab"},
      {"text NUL fill still cuts", [](TRecord* r) { return r->CreateFieldToString("A", 2, '\0', taLeftJustify); }, Variant("abc"), "ab"},
      {"text width -1 keeps all", [](TRecord* r) { return r->CreateFieldToString("A", -1, '\0', taLeftJustify); }, Variant("abcdefghij"), "abcdefghij"},
      {"integer into text", [](TRecord* r) { return r->CreateFieldToString("A", 4, ' ', taLeftJustify); }, Variant(42), "42  "},
      {"whole float into text", [](TRecord* r) { return r->CreateFieldToString("A", 4, ' ', taLeftJustify); }, Variant(12.0), "12  "},
      {"float into text", [](TRecord* r) { return r->CreateFieldToString("A", 5, ' ', taLeftJustify); }, Variant(12.5), "12,5 "},
      {"amount 1000 cut to 5 (transport card)", [](TRecord* r) { return r->CreateFieldToString("A", 5, '0', taLeftJustify); }, Variant("100050"), "10005"},
      {"numeric decimals", [](TRecord* r) { return r->CreateFieldToNumeric("N", 8, 2); }, Variant(12.5), "00001250"},
      {"numeric rounds half away", [](TRecord* r) { return r->CreateFieldToNumeric("N", 5, 2); }, Variant(2.675), "00268"},
      {"numeric 0 decimals rounds", [](TRecord* r) { return r->CreateFieldToNumeric("N", 3, 0); }, Variant(12.5), "013"},
      {"numeric text keeps digits", [](TRecord* r) { return r->CreateFieldToNumeric("N", 11, 0); }, Variant("123.456-7"), "00001234567"},
      {"numeric never set is zeros", [](TRecord* r) { return r->CreateFieldToNumeric("N", 4, 2); }, Variant(), "0000"},
      {"numeric negative", [](TRecord* r) { return r->CreateFieldToNumeric("N", 5, 0); }, Variant(-12), "-0012"},
      {"numeric with mask", [](TRecord* r) { return r->CreateFieldToNumeric("N", 6, 2, true, "000.00"); }, Variant(12.5), "012,50"},
      {"numeric integer", [](TRecord* r) { return r->CreateFieldToNumeric("N", 6, 0); }, Variant(341), "000341"},
      {"date DDMMYYYY", [](TRecord* r) { return r->CreateFieldToDate("D", "DDMMYYYY", 8); }, Variant::FromDate(kDia), "05032024"},
      {"date YYYYMMDD", [](TRecord* r) { return r->CreateFieldToDate("D", "YYYYMMDD", 8); }, Variant::FromDate(kDia), "20240305"},
      {"date MMYYYY", [](TRecord* r) { return r->CreateFieldToDate("D", "MMYYYY", 8); }, Variant::FromDate(kDia), "032024"},
      {"time HHMMSS", [](TRecord* r) { return r->CreateFieldToDate("D", "HHMMSS", 6); }, Variant::FromDate(kDia), "140709"},
      {"date with slashes", [](TRecord* r) { return r->CreateFieldToDate("D", "dd/mm/yyyy", 8); }, Variant::FromDate(kDia), "05/03/2024"},
      {"date YYMMDD keeps its length", [](TRecord* r) { return r->CreateFieldToDate("D", "YYMMDD", 8); }, Variant::FromDate(kDia), "240305"},
      {"date YYMMDD filled to its width", [](TRecord* r) { auto c = r->CreateFieldToDate("D", "YYMMDD", 8); c->SetDataNaLargura(true); return c; }, Variant::FromDate(kDia), "240305  "},
      {"date longer than its width is not cut", [](TRecord* r) { auto c = r->CreateFieldToDate("D", "DD/MM/YYYY", 8); c->SetDataNaLargura(true); return c; }, Variant::FromDate(kDia), "05/03/2024"},
      {"empty date filled to its width", [](TRecord* r) { auto c = r->CreateFieldToDate("D", "DDMMYY", 8); c->SetDataNaLargura(true); return c; }, Variant(), "000000  "},
      {"refusing text that fits", [](TRecord* r) { auto c = r->CreateFieldToString("A", 4, ' ', taRightJustify); c->SetRecusarExcesso(true); return c; }, Variant("1234"), "1234"},
      {"date from text", [](TRecord* r) { return r->CreateFieldToDate("D", "DDMMYYYY", 8); }, Variant("31/12/2023"), "31122023"},
      {"empty date is zeros", [](TRecord* r) { return r->CreateFieldToDate("D", "DDMMYYYY", 8); }, Variant(), "00000000"},
      {"currency", [](TRecord* r) { return r->CreateFieldToCurrency("V", 10, 2, ' ', true, true, ",", false); }, Variant(1234.5), "   1234,50"},
      {"currency NUL fill", [](TRecord* r) { return r->CreateFieldToCurrency("V", 18, 2, '\0', true, true, ",", false); }, Variant(7.0), "7,00"},
      {"currency below one", [](TRecord* r) { return r->CreateFieldToCurrency("V", 6, 2, '0', true, true, ",", false); }, Variant(0.05), "000,05"},
      {"currency never set prints its fill", [](TRecord* r) { return r->CreateFieldToCurrency("V", 4, 2, ' ', true, true, ",", false); }, Variant(), "    "},
  };
  for (const auto& c : cases) {
    TGeneratorFile g;
    TRecord* r = g.GetRecords().CreateRecord("R");
    TColuna* col = c.make(r);
    if (!c.value.IsEmpty()) col->SetAsVariant(c.value);
    EXPECT_EQ(col->Texto(), c.expected) << c.what;
  }
}

// A field read once and then changed (its value or its layout) gives the
// text of the change, not the one read before: "12" in a numeric field of
// 5 with 2 decimals reads "01200" first.
TEST(GeneratorField, TextReadBeforeAChangeFollowsTheChange) {
  const std::vector<std::pair<const char*, std::function<void(TColuna*)>>> mudancas = {
      {"00345", [](TColuna* c) { c->SetAsFloat(3.45); }},
      {"00007", [](TColuna* c) { c->SetAsInteger(0); c->SetAsString("7"); }},
      {"00000", [](TColuna* c) { c->Clear(); }},
      {"0001200", [](TColuna* c) { c->SetWidth(7); }},
      {"00012", [](TColuna* c) { c->SetDecimals(0); }},
      {"12,00", [](TColuna* c) { c->SetFormato("00.00"); }},
      {"**1200", [](TColuna* c) { c->SetWidth(6); c->SetFillChar('*'); }},
  };
  for (const auto& [esperado, mudar] : mudancas) {
    TGeneratorFile g;
    TColuna* c = g.GetRecords().CreateRecord("R")->CreateFieldToNumeric("N", 5, 2);
    c->SetAsFloat(12);
    EXPECT_EQ(c->Texto(), "01200");
    mudar(c);
    EXPECT_EQ(c->Texto(), esperado);
  }
  // A value that did not fit raises each time until one that fits is set.
  TGeneratorFile g;
  TColuna* c = g.GetRecords().CreateRecord("R")->CreateFieldToNumeric("N", 3, 0);
  c->SetAsInteger(1234);
  EXPECT_THROW((void)c->Texto(), ECampoNaoCabe);
  EXPECT_THROW((void)c->Texto(), ECampoNaoCabe);
  c->SetAsInteger(12);
  EXPECT_EQ(c->Texto(), "012");
}

TEST(GeneratorField, NumberLongerThanItsFieldRaisesNamingTheField) {
  TGeneratorFile g;
  TRecord* r = g.GetRecords().CreateRecord("Detalhe");
  r->CreateFieldToNumeric("Valor", 5, 2)->SetAsFloat(1234.5);
  r->CreateFieldToCurrency("Liquido", 4, 2, ' ', true, true, ",", false)->SetAsFloat(99.99);
  for (const char* name : {"Valor", "Liquido"}) {
    try {
      (void)r->FieldByName(name)->Texto();
      ADD_FAILURE() << name << " did not raise";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(r->FieldByName("Inexistente"), Exception);
  EXPECT_EQ(r->FieldByName("valor"), r->GetFields()[0]);  // ignores case
}

// A field set again, to the same value or to another of a different kind:
// its text always follows the last value set.
TEST(GeneratorField, TextFollowsTheLastValueSet) {
  TGeneratorFile g;
  TRecord* r = g.GetRecords().CreateRecord("R");
  TColuna* t = r->CreateFieldToString("T", 4, '*');
  TColuna* n = r->CreateFieldToNumeric("N", 4, 1);
  const std::function<void()> passos[] = {
      [&] { t->SetAsString("AB"); n->SetAsInteger(7); },     [&] { t->SetAsString("AB"); n->SetAsInteger(7); },
      [&] { t->SetAsInteger(12); n->SetAsFloat(7); },         [&] { t->SetAsString("AB"); n->SetAsFloat(-0.5); },
      [&] { t->SetAsString("ABC"); n->SetAsFloat(-0.5); },    [&] { t->Clear(); n->SetAsString("7"); },
      [&] { t->SetAsString(""); n->SetAsInteger(7); },        [&] { t->SetAsDateTime(0); n->Clear(); },
  };
  const char* const esperado[][2] = {{"AB**", "0070"}, {"AB**", "0070"}, {"12**", "0070"}, {"AB**", "-005"},
                                     {"ABC*", "-005"}, {"****", "0007"}, {"****", "0070"}, {"****", "0000"}};
  for (std::size_t i = 0; i < std::size(passos); ++i) {
    passos[i]();
    EXPECT_EQ(t->Texto(), esperado[i][0]) << "passo " << i;
    EXPECT_EQ(n->Texto(), esperado[i][1]) << "passo " << i;
  }
}

// A file's text treatment (a receiver's characters) goes over each text
// field's value before it is cut and filled; numbers are not touched.
TEST(GeneratorField, TextTreatmentBeforeTheCutAndTheFill) {
  TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return "<" + std::string(t) + ">"; });
  TRecord* r = g.GetRecords().CreateRecord("R");
  TColuna* t = r->CreateFieldToString("T", 6, '*');
  TColuna* curto = r->CreateFieldToString("C", 3, '*');
  TColuna* n = r->CreateFieldToNumeric("N", 4);
  t->SetAsString("ab");
  curto->SetAsString("abc");
  n->SetAsInteger(12);
  EXPECT_EQ(t->Texto(), "<ab>**");
  EXPECT_EQ(curto->Texto(), "<ab");
  EXPECT_EQ(n->Texto(), "0012");
}

// Fields looked up in their order, as a line is filled: a repeated name
// still gives its first field, whatever was looked up before.
TEST(GeneratorField, LookupInOrderGivesTheFirstOfARepeatedName) {
  TGeneratorFile g;
  TRecord* r = g.GetRecords().CreateRecord("R");
  for (const char* name : {"FILLER", "Conta", "FILLER", "Descrição", "Valor"}) r->CreateFieldToString(name, 2);
  const auto& f = r->GetFields();
  const std::pair<const char*, int> casos[] = {{"FILLER", 0}, {"conta", 1}, {"Filler", 0},
                                               {"Descrição", 3}, {"FILLER", 0}, {"valor", 4}, {"CONTA", 1}};
  for (int volta = 0; volta < 2; ++volta)
    for (const auto& [name, i] : casos) EXPECT_EQ(r->FieldByName(name), f[i]) << name;
  EXPECT_EQ(r->FindField("Contas"), nullptr);
}

// A text field set to refuse raises rather than cut, naming field and
// record; the others keep cutting.
TEST(GeneratorField, TextSetToRefuseRaisesInsteadOfCutting) {
  TGeneratorFile g;
  TRecord* r = g.GetRecords().CreateRecord("LctoCtb");
  TColuna* conta = r->CreateFieldToString("CONTADEBITO", 4, ' ');
  conta->SetRecusarExcesso(true);
  conta->SetAsString("11011");
  TColuna* hist = r->CreateFieldToString("HISTORICO", 4, ' ');
  hist->SetAsString("Salário");
  EXPECT_EQ(hist->Texto(), "Salá");
  try {
    (void)conta->Texto();
    ADD_FAILURE() << "did not raise";
  } catch (const ECampoNaoCabe& e) {
    EXPECT_STREQ(e.what(), "O valor '11011' não cabe no campo 'CONTADEBITO' (tamanho 4) do registro 'LctoCtb'");
  }
  EXPECT_THROW((void)conta->Valor(), ECampoNaoCabe);
}

// Depth first: a record's line, then its children, then the next pass.
TEST(GeneratorFile, EmitsDepthFirstWithSkipAndGravar) {
  TempDir dir;
  TGeneratorFile g;
  g.SetPasta(dir.Path() + "\\");  // the trailing delimiter of the system's texts
  g.SetNomeArquivo("saida.txt");
  std::vector<std::string> log;
  const std::vector<std::string> funcs = {"ANA", "BRUNO", "CARLA"};
  const std::vector<int> deps = {2, 0, 1};
  std::size_t row = 0;
  int dep = 0;

  TRecord* header = g.GetRecords().CreateRecord("H");
  header->CreateFieldToString("Tipo", 1, ' ', taLeftJustify)->SetAsString("0");
  header->CreateFieldToString("Nome", 5, ' ', taLeftJustify)->SetAsString("HEAD");

  TRecord* det = g.GetRecords().CreateRecord("D");
  det->CreateFieldToString("Tipo", 1, ' ', taLeftJustify)->SetAsString("1");
  det->CreateFieldToString("Nome", 5, ' ', taLeftJustify);
  det->SetOnNeedData([&](TFilerFile*, TRecord* rec, bool& skip) {
    log.push_back("need " + funcs[row]);
    rec->FieldByName("Nome")->SetAsString(funcs[row]);
    skip = funcs[row] == "BRUNO";
  });
  det->SetOnNextRecord([&](TFilerFile*, TRecord*, bool& more) {
    log.push_back("next " + funcs[row]);
    more = ++row < funcs.size();
    dep = 0;
  });
  TRecord* sub = det->GetRecords().CreateRecord("S");
  sub->CreateFieldToString("Tipo", 1, ' ', taLeftJustify)->SetAsString("2");
  sub->CreateFieldToNumeric("Seq", 2, 0);
  sub->SetOnProcess([&](TFilerFile*, TRecord* rec, bool& skip) {
    skip = dep >= deps[row];
    if (!skip) rec->FieldByName("Seq")->SetAsInteger(dep + 1);
  });
  sub->SetOnMoreData([&](TFilerFile*, TRecord*, bool& more) { more = ++dep < deps[row]; });

  // A grouping record writes no line of its own; its child still runs.
  TRecord* grupo = g.GetRecords().CreateRecord("G");
  grupo->CreateFieldToString("X", 3, 'X', taLeftJustify);
  grupo->SetGravar(false);
  TRecord* trailer = grupo->GetRecords().CreateRecord("T");
  trailer->CreateFieldToString("Tipo", 1, ' ', taLeftJustify)->SetAsString("9");
  trailer->CreateFieldToNumeric("Qtd", 4, 0)->SetAsInteger(5);

  g.Execute();
  const std::vector<std::string> expected = {"0HEAD ", "1ANA  ", "201", "202", "1CARLA", "201", "90005"};
  EXPECT_EQ(Lines(LerArquivo(dir.File("saida.txt"))), expected);
  const std::vector<std::string> expectedLog = {"need ANA", "next ANA", "need BRUNO", "next BRUNO", "need CARLA",
                                                "next CARLA"};
  EXPECT_EQ(log, expectedLog);
  EXPECT_EQ(g.GetPasta(), dir.Path() + "\\");
  EXPECT_EQ(g.GetNomeArquivo(), "saida.txt");
}

TEST(GeneratorFile, DelimitedLinesInCp1252WithCrLf) {
  TempDir dir;
  TGeneratorFile g;
  g.SetPath(dir.Path());
  g.SetFileName("delim.txt");
  g.SetSeparator(";");
  TRecord* r = g.GetRecords().CreateRecord("VT");
  r->CreateFieldToString("Nome", -1, '\0', taLeftJustify);
  r->CreateFieldToString("Cpf", 14, '\0', taLeftJustify);
  r->CreateFieldToCurrency("Valor", 18, 2, '\0', true, true, ",", false);
  r->CreateFieldToNumeric("Seq", 3, 0);
  const std::vector<std::pair<std::string, double>> rows = {{"João Ação", 12.5}, {"Zoë €", 1000}};
  std::size_t i = 0;
  r->SetOnNeedData([&](TFilerFile*, TRecord* rec, bool&) {
    rec->FieldByName("Nome")->SetAsString(rows[i].first);
    rec->FieldByName("Cpf")->SetAsString("123.456.789-00");
    rec->FieldByName("Valor")->SetAsFloat(rows[i].second);
    rec->FieldByName("Seq")->SetAsInteger(static_cast<int>(i + 1));
  });
  r->SetOnNextRecord([&](TFilerFile*, TRecord*, bool& more) { more = ++i < rows.size(); });
  g.Execute();
  const std::string bytes = LerArquivo(dir.File("delim.txt"));
  // One byte per character: ã = E3, ç = E7, ë = EB, € = 80.
  EXPECT_EQ(bytes,
            "Jo\xE3o A\xE7\xE3o;123.456.789-00;12,50;001\r\n"
            "Zo\xEB \x80;123.456.789-00;1000,00;002\r\n");
}

// A failed run leaves no file behind and keeps the earlier file as it was.
TEST(GeneratorFile, FailureKeepsTheEarlierFileAndLeavesNoTemporary) {
  TempDir dir;
  GravarConteudoEmArquivo(dir.File("out.txt"), "ANTERIOR\r\n");
  TGeneratorFile g;
  g.SetPath(dir.Path());
  g.SetFileName("out.txt");
  TRecord* r = g.GetRecords().CreateRecord("R");
  r->CreateFieldToNumeric("N", 2, 0);
  int n = 0;
  r->SetOnNeedData([&](TFilerFile*, TRecord* rec, bool&) { rec->FieldByName("N")->SetAsInteger(n * 60); });
  r->SetOnNextRecord([&](TFilerFile*, TRecord*, bool& more) { more = ++n < 3; });  // 120 does not fit
  EXPECT_THROW(g.Execute(), Exception);
  EXPECT_EQ(LerArquivo(dir.File("out.txt")), "ANTERIOR\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});

  // Open and Close without Generate (nothing to write): no file either.
  g.SetFileName("vazio.txt");
  g.Open();
  g.Close();
  EXPECT_FALSE(ArquivoExiste(dir.File("vazio.txt")));

  // A folder that cannot be created (its path is a file) is a clear error
  // before anything is written.
  GravarConteudoEmArquivo(dir.File("nao-existe"), "arquivo");
  g.SetPath(dir.File("nao-existe"));
  try {
    g.Execute();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("nao-existe"), std::string::npos) << e.what();
  }
  g.SetPath(dir.Path());
  g.SetFileName("../fora.txt");
  EXPECT_THROW(g.Execute(), Exception);
}

TEST(GeneratorFile, WorkbookHasOneRowPerLineAndACellPerField) {
  TempDir dir;
  auto g = FDefaulGeneratorClass();  // kind chosen by the extension
  g->SetPath(dir.Path());
  g->SetFileName("ITAU0501.xlsx");
  TRecord* cap = g->GetRecords().CreateRecord("Cabecalho");
  for (const char* f : {"CPF", "AGENCIA", "VALOR"}) cap->CreateFieldToString(f, 14, ' ', taLeftJustify)->SetAsString(f);
  TRecord* det = cap->GetRecords().CreateRecord("Detalhe");
  det->CreateFieldToString("CPF", 14, ' ', taLeftJustify);
  det->CreateFieldToNumeric("AGENCIA", 14, 0);
  det->CreateFieldToCurrency("VALOR", 14, 2, ' ', true, true, ",", false);
  const std::vector<std::tuple<std::string, int, double>> rows = {
      {"012345678-90", 1234, 1500.25}, {"Ação", 77, 0.5}, {"99999999-99", 1, 10}};
  std::size_t i = 0;
  det->SetOnNeedData([&](TFilerFile*, TRecord* rec, bool&) {
    rec->FieldByName("CPF")->SetAsString(std::get<0>(rows[i]));
    rec->FieldByName("AGENCIA")->SetAsInteger(std::get<1>(rows[i]));
    rec->FieldByName("VALOR")->SetAsFloat(std::get<2>(rows[i]));
  });
  det->SetOnNextRecord([&](TFilerFile*, TRecord*, bool& more) { more = ++i < rows.size(); });
  g->Execute();

  const auto book = xlsx_read::Read(dir.File("ITAU0501.xlsx"));
  ASSERT_EQ(book.sheets.size(), 1u);
  const auto& s = book.sheets[0];
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s.at(0), (std::vector<std::string>{"CPF", "AGENCIA", "VALOR"}));
  EXPECT_EQ(s.at(1), (std::vector<std::string>{"012345678-90", "1234", "1500.25"}));
  EXPECT_EQ(s.at(2), (std::vector<std::string>{"Ação", "77", "0.5"}));
  EXPECT_EQ(s.at(3), (std::vector<std::string>{"99999999-99", "1", "10"}));
}

TEST(GeneratorFile, WorkbookSheetsCanBeChosenAndNamed) {
  TempDir dir;
  TGeneratorFile g;
  g.SetPath(dir.Path());
  g.SetFileName("SapBusinessOne032024.xls");
  g.SetOutputKind(okPlanilha);
  g.SetPlanilhaInicial(1);
  g.SetNomePlanilha("Linhas");
  TRecord* cab = g.GetRecords().CreateRecord("Cabecalho");
  cab->CreateFieldToString("T", 10, ' ', taLeftJustify)->SetAsString("titulo");
  cab->SetOnProcess([&](TFilerFile*, TRecord*, bool&) {
    g.SelecionarPlanilha(0);
    g.SetNomePlanilha("Cabeçalho");
    g.SetLinhaPlanilha(0);
  });
  TRecord* lin = g.GetRecords().CreateRecord("Linhas");
  lin->CreateFieldToString("T", 10, ' ', taLeftJustify)->SetAsString("linha");
  lin->SetOnProcess([&](TFilerFile*, TRecord*, bool&) {
    g.SelecionarPlanilha(1);
    g.SetLinhaPlanilha(0);
  });
  g.Execute();
  const auto book = xlsx_read::Read(dir.File("SapBusinessOne032024.xls"));
  EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Cabeçalho", "Linhas"}));
  ASSERT_EQ(book.sheets.size(), 2u);
  EXPECT_EQ(book.sheets[0].at(0), std::vector<std::string>{"titulo"});
  EXPECT_EQ(book.sheets[1].at(0), std::vector<std::string>{"linha"});
}

// XML form: records are elements, fields elements; a record that is not
// written leaves its children in its place; an empty block keeps its tags.
TEST(GeneratorFile, XmlFormNestsRecordsAndFields) {
  TempDir dir;
  auto g = FDefaulGeneratorClass();
  g->SetPath(dir.Path());
  g->SetFileName("implanta.xml");
  EXPECT_EQ(g->OutputKindEfetivo(), okXML);
  TRecord* root = g->GetRecords().CreateRecord("Implanta");
  root->GetAtributos().push_back("versao=\"1.0\"");
  TRecord* blocoA = root->GetRecords().CreateRecord("BlocoA");
  TRecord* desp = blocoA->GetRecords().CreateRecord("Despesas");
  desp->CreateFieldToString("Valor", 10, ' ', taLeftJustify);
  desp->CreateFieldToString("Historico", 30, ' ', taLeftJustify);
  desp->CreateFieldToString("CodigoCentrocusto", 10, ' ', taLeftJustify);
  TRecord* ger = desp->GetRecords().CreateRecord("Despesas");
  ger->CreateFieldToString("Valor", 10, ' ', taLeftJustify);
  root->GetRecords().CreateRecord("BlocoB");
  int n = 0;
  desp->SetOnProcess([&](TFilerFile*, TRecord* rec, bool&) {
    rec->SetGravar(n == 0);  // the second entry has sub-entries: only they are written
    rec->FieldByName("Valor")->SetAsString(n == 0 ? "1250" : "");
    rec->FieldByName("Historico")->SetAsString("Salário & <extra>");
  });
  desp->SetOnMoreData([&](TFilerFile*, TRecord*, bool& more) { more = ++n < 2; });
  ger->SetOnProcess([&](TFilerFile*, TRecord* rec, bool& skip) {
    skip = n == 0;
    rec->FieldByName("Valor")->SetAsString("6000");
  });
  g->Execute();
  EXPECT_EQ(LerArquivo(dir.File("implanta.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Implanta versao=\"1.0\">\r\n"
            "\t<BlocoA>\r\n"
            "\t\t<Despesas>\r\n"
            "\t\t\t<Valor>1250</Valor>\r\n"
            "\t\t\t<Historico>Salário &amp; &lt;extra&gt;</Historico>\r\n"
            "\t\t\t<CodigoCentrocusto></CodigoCentrocusto>\r\n"
            "\t\t</Despesas>\r\n"
            "\t\t<Despesas>\r\n"
            "\t\t\t<Valor>6000</Valor>\r\n"
            "\t\t</Despesas>\r\n"
            "\t</BlocoA>\r\n"
            "\t<BlocoB>\r\n"
            "\t</BlocoB>\r\n"
            "</Implanta>\r\n");
}

// The provider-file screen base: folder, name from the screen, delimiter, and
// a generator of another class handed over by the screen.
TEST(GerarArquivoGenerator, ConfiguresTheRunsGenerator) {
  struct Tela : TnDPGerarArquivoGeneratorBase {
    std::string nome = "VTMetrocard032025EMPRESA.TXT";
    std::string GetFileNameArquivo() override { return nome; }
  };
  TempDir dir;
  Tela t;
  t.SetDelimitador("|");
  t.SetPastaDestino(dir.Path() + "\\");
  t.CriarGeradorArquivo();
  t.ConfigurarGeradorArquivo();
  TGeneratorFile* g = t.GeneratorFile();
  EXPECT_EQ(g->GetSeparator(), "|");
  EXPECT_EQ(g->GetFileName(), "VTMetrocard032025EMPRESA.TXT");
  EXPECT_EQ(t.PastaDestino(), dir.Path() + "\\");
  TRecord* r = g->GetRecords().CreateRecord("VT Metrocard");
  r->CreateFieldToString("Nome", -1, '\0', taLeftJustify)->SetAsString("ANA");
  r->CreateFieldToString("Cartao", 13, '\0', taLeftJustify)->SetAsString("0.000.012.345");
  g->Execute();
  EXPECT_EQ(LerArquivo(dir.File("VTMetrocard032025EMPRESA.TXT")), "ANA|0.000.012.345\r\n");

  t.nome = "ALELO.XLSX";
  t.SetGeneratorFile(FDefaulGeneratorClass());
  t.SetDelimitador("");
  t.ConfigurarGeradorArquivo();
  EXPECT_EQ(t.GeneratorFile()->OutputKindEfetivo(), okPlanilha);
  EXPECT_EQ(t.GeneratorFile()->GetSeparator(), "");
}
