// The table-driven accounting layouts Microsiga, Totvs, Primus, Linx, SE,
// Mega ERP, Sapiens, Hoskel, Kugel branch, T-Systems, SAP2, Dovrell,
// Exactus and AvaCorp, and their dispatch by layout code: every field at
// its position, line lengths and whole files as written from the tables.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "wagebase/accounting/files/GeradoresArqCtb.h"
#include "wagebase/accounting/files/nMoxArquivosHoskelKugelTSystems.h"
#include "wagebase/accounting/files/nMoxArquivosLinx.h"
#include "wagebase/accounting/files/nMoxArquivosMicrosigaTotvsPrimus.h"
#include "wagebase/accounting/files/nMoxArquivosSAP2DovrellExactus.h"
#include "wagebase/accounting/files/nMoxArquivosSEMegaSapiens.h"
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtbAvacorp.h"
#include "wagebase/shared-rules/DiaUtil.h"

namespace {

namespace fs = std::filesystem;

// Temporary folder that lives as long as the object, so it is removed even when an ASSERT leaves
// the test early. Pass it by reference, as Escrever does: the destructor of a copy would delete
// the folder while the test still uses it.
struct Pasta {
  fs::path p;
  Pasta() {
    std::string t = (fs::temp_directory_path() / "ctbleiXXXXXX").string();
    p = mkdtemp(t.data());
  }
  ~Pasta() { fs::remove_all(p); }
  // Binary mode, because the tests check CR LF and CP1252 bytes. A missing file reads as an empty
  // string.
  std::string Ler(const std::string& nome) const {
    std::ifstream f(p / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// Left-justified with blanks, right-justified with zeros, blanks.
std::string E(const std::string& s, std::size_t w) { return s + std::string(w - s.size(), ' '); }
// The text must not be longer than w. The subtraction is unsigned, so a longer text would ask for
// an enormous string and throw; the same holds for E. Both count bytes, so an accented letter in a
// UTF-8 literal counts as two.
std::string Z(const std::string& s, std::size_t w) { return std::string(w - s.size(), '0') + s; }
std::string B(std::size_t w) { return std::string(w, ' '); }

// The file's lines (CP1252 bytes), each checked for its CR LF.
std::vector<std::string> Linhas(const std::string& arquivo) {
  // An empty file gives no lines, and an empty line between two CR LF is kept as an empty string.
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini < arquivo.size()) {
    auto fim = arquivo.find("\r\n", ini);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "linha sem CR LF";
      // The failure is recorded without stopping the test. The unfinished rest is left out of the
      // result, and the loop must end here, since there is no next line to move to.
      break;
    }
    r.push_back(arquivo.substr(ini, fim - ini));
    ini = fim + 2;
  }
  return r;
}

// Builds the bytes of a whole file from lines written in UTF-8, the reverse of Linhas. Tests with
// accents compare it after turning both sides back into UTF-8, so that a failure prints readable
// text.
std::string Juntar(const std::vector<std::string>& linhas) {
  std::string s;
  for (auto& l : linhas) s += pl::Utf8ToCp1252(l) + "\r\n";
  return s;
}

// The complement holds an accent and a line break on purpose. Many layouts write it as
// SALARIO||MES, with CR and LF each replaced by a bar, so the break cannot split a line of the
// file; Sapiens keeps it as stored.
TContabilizaLctCtb Lcto(const std::string& chave, double valor, std::int64_t deb, std::int64_t cre) {
  TContabilizaLctCtb e;
  e.Chave = chave;
  e.ValorLcto = valor;
  e.ContaDebito = deb;
  e.ContaCredito = cre;
  e.CodigoEmpresa = 45;
  e.CodigoEstab = 3;
  e.CodigoHist = 12;
  e.CodigoLocalCtb = 7;
  e.ComplHist = "Salário\r\nmês";
  return e;
}

// Adds a sub-entry to the entry at position i, counted from 0: natur 1 is debit, and the calls for
// credit pass -1. cc is the cost centre. The account type is set afterwards, through the position
// that AddOrUpdate returns.
void Ger(TContabiliza& c, int i, int natur, double cc, double valor) {
  // Must be a reference: on a copy the sub-entry would be lost and the entry in c left
  // unapportioned.
  auto& e = c.GetLctCtb(i);
  int j = e.AddOrUpdate(natur, "", cc, valor, false, false, false);
  e.GetLctGer(j).TipoConta = natur == 1 ? tcDebito : tcCredito;
}

// Takes the place of the history table. Code 12 matches the CodigoHist of Lcto. The [dictexto]
// marker is expected to vanish where a layout joins this text to the complement, while the Kugel
// branch layout keeps it.
std::vector<std::pair<int, std::string>> Historicos() { return {{12, "Folha [dictexto]de "}}; }

const pl::TDateTime kData = pl::EncodeDate(2026, 3, 31);
// Standard text plus complement: the first keeps its case, the second loses its accents and goes
// to capitals.
const std::string kHist = "Folha de SALARIO||MES";

// A plain entry; a cancelled one with a sub-entry; 1000 apportioned on the
// debit side (600 to 77, 400 to 88); a negative 10.006 with only a debit
// account (its sides exchange); 20 with only a debit account.
void Montar(TContabiliza& c) {
  // Positions follow the order of insertion: A 0, B 1, C 2, D 3, E 4. Ger and SetChave take these
  // numbers, so an entry put in between shifts the calls below.
  c.AddOrUpdate(Lcto("A", 1234.56, 1101, 2202));
  c.AddOrUpdate(Lcto("B", 50, 1, 2));
  Ger(c, 1, 1, 9, 50);
  // The key "Continua" is what marks B as cancelled. Accounts 1 and 2 and centre 9 occur in no
  // other entry, so a layout that wrote B would show it at once.
  c.SetChave(1, "Continua");
  c.AddOrUpdate(Lcto("C", 1000, 4404, 5505));
  Ger(c, 2, 1, 77, 600);
  Ger(c, 2, 1, 88, 400);
  // -10.006 tests two steps together: rounding to 10.01, and the exchange that makes 6606 the
  // credit account. Dovrell and Exactus also keep the minus sign.
  c.AddOrUpdate(Lcto("D", -10.006, 6606, 0));
  c.AddOrUpdate(Lcto("E", 20, 7707, 0));
}

template <class G>
std::string Escrever(G& g, const Pasta& d) {
  // The reader has to be set before Executar, which needs the history texts while it writes.
  g.SetLeitorHistoricoCtb(Historicos);
  g.Executar();
  return d.Ler(g.FileName());
}

void ConferirLargura(const std::vector<std::string>& l, std::size_t largura) {
  // Size is in bytes of the CP1252 file, where an accented letter is one, so it equals the number
  // of positions in the layout.
  for (auto& s : l) EXPECT_EQ(s.size(), largura) << s;
}

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  // A call that throws nothing returns this text, so a missing refusal appears as a plain
  // difference from the expected message.
  return "<sem erro>";
}

// ---- Microsiga, Totvs, Primus ---------------------------------------------

TEST(LeiautesContabeis, Microsiga) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoMicrosigaFixo g(&c, kData, d.p.string());
  EXPECT_EQ(g.FileName(), "MicrosigaFix_03_2026.txt");
  const std::string arq = Escrever(g, d);
  auto l = Linhas(arq);
  ConferirLargura(l, 151);
  // The text is 20 bytes in UTF-8 and 19 in CP1252, so filling it to 57 here gives the 56
  // positions of the field once Juntar has converted it.
  const std::string descr = E("FOLHA PAGAMENTO MÊS", 57);  // Ê is one byte in the file
  // An entry's own line has centre 0 and the entry's place code, 7, as item; a sub-entry's line
  // has its centre and item 0. Amounts are in cents: 1234.56 becomes 123456.
  auto linha = [&](const std::string& cd, const std::string& cc, const std::string& v, const std::string& centro,
                   const std::string& item) {
    return "100" "20260331" + E(cd, 20) + E(cc, 20) + E(v, 15) + E("12", 3) + descr + E(centro, 18) + B(4) + E(item, 4);
  };
  EXPECT_EQ(pl::Cp1252ToUtf8(arq),
            pl::Cp1252ToUtf8(Juntar({linha("1101", "2202", "123456", "0", "7"),
                                     // sub-entries: the other side's account is 0
                                     linha("4404", "0", "60000", "77", "0"), linha("4404", "0", "40000", "88", "0"),
                                     // 10.006 rounds to 10.01 first; sides exchanged
                                     linha("0", "6606", "1001", "0", "7"), linha("7707", "0", "2000", "0", "7")})));
  // The variable layout starts with other values and puts the day first in its date. Only these
  // first 11 characters of its first line are checked.
  TnMoxArquivoMicrosigaVariavel v(&c, kData, d.p.string());
  EXPECT_EQ(v.FileName(), "MicrosigaVl_03_2026.txt");
  EXPECT_EQ(Linhas(Escrever(v, d))[0].substr(0, 11), "00131032026");
}

TEST(LeiautesContabeis, Totvs) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoTotvs g(&c, kData, d.p.string());
  EXPECT_EQ(g.FileName(), "Totvs_03_2026.txt");
  auto l = Linhas(Escrever(g, d));
  ConferirLargura(l, 141);
  // The branch, 3, goes only to a side that has an account; the other side gets 0000. Amounts keep
  // a decimal point within 14 positions, so 600 becomes 00000000600.00.
  auto linha = [&](const std::string& cd, const std::string& cc, const std::string& v, const std::string& ccd,
                   const std::string& ccc, const std::string& fd, const std::string& fc) {
    return "001" "31032026" + Z(cd, 20) + Z(cc, 20) + v + E(kHist, 40) + Z(ccd, 9) + Z(ccc, 9) + Z(fd, 4) + Z(fc, 4) +
           "0000000000";
  };
  EXPECT_EQ(l, (std::vector<std::string>{
                   linha("1101", "2202", "00000001234.56", "0", "0", "3", "3"),
                   linha("4404", "0", "00000000600.00", "77", "0", "3", "0"),
                   linha("4404", "0", "00000000400.00", "88", "0", "3", "0"),
                   linha("0", "6606", "00000000010.01", "0", "0", "0", "3"),
                   // credit account 0: FILIALCRE 0000 and CONTACREDITO all zeros
                   linha("7707", "0", "00000000020.00", "0", "0", "3", "0")}));
}

// Primus: one line per entry, sub-entries or not; the 6-character date
// filled to its 8 positions so the later fields stand where the table puts
// them.
TEST(LeiautesContabeis, Primus) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoPrimus g(&c, kData, 45, d.p.string());
  EXPECT_EQ(g.FileName(), "Primus_03_2026.txt");
  auto l = Linhas(Escrever(g, d));
  ConferirLargura(l, 141);
  // Each account is followed by the entry's place code, 7, or by zeros when that side has no
  // account. C appears once, with its full 1000.00 as 100000 cents.
  auto linha = [&](const std::string& cd, const std::string& ld, const std::string& cc, const std::string& lc,
                   const std::string& v) {
    return B(8) + "0003" + B(20) + "260331  " + B(35) + Z(cd, 6) + " " + Z(ld, 6) + B(7) + Z(cc, 6) + " " + Z(lc, 6) +
           B(7) + "0012" + " " + Z(v, 15) + B(6);
  };
  EXPECT_EQ(l, (std::vector<std::string>{linha("1101", "7", "2202", "7", "123456"),
                                         linha("4404", "7", "5505", "7", "100000"),
                                         linha("0", "0", "6606", "7", "1001"), linha("7707", "7", "0", "0", "2000")}));
}

// ---- Linx ------------------------------------------------------------------

TEST(LeiautesContabeis, LinxDocumentoVerificado) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  // The constructor does the checking, so a wrong document is refused before a generator exists.
  // Blanks alone count as not given.
  const std::pair<const char*, const char*> casos[] = {
      {"12345", "Código da Empresa informado no campo Documento não pode ter mais que 4 dígitos."},
      {"  ", "Código da Empresa não informado no campo Documento"}};
  for (auto& [doc, msg] : casos)
    EXPECT_EQ(Mensagem([&] { TnMoxArquivoLinx g(&c, kData, 45, d.p.string(), doc); }), msg) << doc;
  EXPECT_EQ(Mensagem([&] { TnMoxArquivoLinx2 g(&c, kData, 45, d.p.string(), "1234"); }),
            "Código da Filial informado no campo Documento não pode ter mais que 3 dígitos.");
  EXPECT_EQ(Mensagem([&] { TnMoxArquivoLinx2 g(&c, kData, 45, d.p.string(), ""); }),
            "Código da Filial não informado no campo Documento");
  // The blanks around 12 are accepted, since the whole text fits in four characters, and they are
  // kept in the file name.
  TnMoxArquivoLinx g(&c, kData, 45, d.p.string(), " 12 ");
  EXPECT_EQ(g.FileName(), "Linx_ 12 _03_2026.txt");
  // The holiday table cannot be read: nothing is written.
  g.SetLeitores([](int) -> int { throw pl::Exception("x"); }, [] { return std::vector<TRelacLinx>{}; });
  // The text of the reader's exception, "x", does not reach the caller, who gets the message about
  // the branch.
  EXPECT_EQ(Mensagem([&] { g.Executar(); }), "Filial 1 não encontrada.");
  EXPECT_TRUE(fs::is_empty(d.p));
}

TEST(LeiautesContabeis, LinxVencimentos) {
  TContabiliza c;
  Montar(c);
  // Only the date calculation is called here. Executar never runs, so the folder just fills the
  // parameter.
  TnMoxArquivoLinx g(&c, kData, 45, "/tmp", "1");
  // April 2026: the 5th is Easter Sunday and the 3rd Good Friday.
  const std::pair<int, pl::TDateTime> casos[] = {
      {1, pl::EncodeDate(2026, 3, 31)}, {2, pl::EncodeDate(2026, 4, 2)}, {3, pl::EncodeDate(2026, 4, 6)},
      {4, pl::EncodeDate(2026, 4, 7)},  {6, pl::EncodeDate(2026, 4, 10)}, {9, kData}};
  // Type 2 is day 5 of the next month, moved back to a business day: from Sunday the 5th past
  // Saturday and Good Friday to Thursday the 2nd. Type 9 gives the entry date unchanged.
  for (auto& [tipo, data] : casos) EXPECT_EQ(g.CalcularDataVmto(tipo), data) << tipo;
  // Saturday the 4th moves back over Good Friday to the 2nd. With true the direction is not tested
  // here.
  EXPECT_EQ(PegarDiaUtil(pl::EncodeDate(2026, 4, 4), 0, false), pl::EncodeDate(2026, 4, 2));
}

TEST(LeiautesContabeis, Linx) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 1234.56, 1101, 2202));
  c.AddOrUpdate(Lcto("C", 1000, 4404, 5505));
  Ger(c, 1, 1, 77, 600);
  Ger(c, 1, 1, 88, 400);
  TnMoxArquivoLinx g(&c, kData, 45, d.p.string(), " 12 ");
  // The second relation row carries account 1101 but belongs to company 46. The debit line of 1101
  // must therefore come out without a relation, which proves that the company is compared too.
  g.SetLeitores([](int) { return 0; }, [] {
    return std::vector<TRelacLinx>{{45, 2202, "12", 1, "DARF", "0561", "IR"}, {46, 1101, "99", 1, "", "", ""}};
  });
  auto l = Linhas(Escrever(g, d));
  // rel is the 30-character tail written only when a relation was found; with it the third party,
  // 12, takes the place of six blanks. The type is ITP with a relation, otherwise LMD for debit
  // and LMC for credit.
  auto linha = [&](const std::string& conta, const std::string& cc, const std::string& v, const char* dc,
                   const std::string& tipo, const std::string& rel) {
    return " 12 " "000003" "1" + E("Folha 03/2026", 15) + "31032026" + E(conta, 20) + E("3", 15) + E(cc, 15) +
           (rel.empty() ? B(6) : Z("12", 6)) + Z(v, 18) + dc + tipo + E(kHist, 250) + "0001" + E(tipo, 4) + rel;
  };
  const std::string rel = "31032026" "DARF" + E("0561", 10) + B(6) + "IR";
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], linha("1101", "999", "1234,56", "D", "LMD", ""));  // absent: 370 characters
  EXPECT_EQ(l[1], linha("2202", "999", "1234,56", "C", "ITP", rel));
  // The sub-entries replace the debit line of 4404, while the credit side, which has none, keeps
  // one line with the full amount and centre 999.
  EXPECT_EQ(l[2], linha("4404", "77", "600,00", "D", "LMD", ""));
  EXPECT_EQ(l[3], linha("4404", "88", "400,00", "D", "LMD", ""));
  EXPECT_EQ(l[4], linha("5505", "999", "1000,00", "C", "LMC", ""));
  EXPECT_EQ(l[0].size(), 370u);
  EXPECT_EQ(l[1].size(), 400u);
}

// Linx2: the 10-character dates of fields 10 and 17 are written whole, so
// the later positions move by 2 and by 4 (171 characters a line).
TEST(LeiautesContabeis, Linx2) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", -1234.56, 2202, 1101));  // negative: debit 1101, credit 2202
  c.AddOrUpdate(Lcto("C", 1000, 4404, 0));
  Ger(c, 1, 1, 77, 1000);
  TnMoxArquivoLinx2 g(&c, kData, 45, d.p.string(), "7");
  EXPECT_EQ(g.FileName(), "Linx2_7_03_2026.txt");
  auto l = Linhas(Escrever(g, d));
  // The history here is the complement alone, without the standard text. The amount is in cents,
  // and the centre is 0 when the side has no sub-entry.
  auto linha = [&](const std::string& conta, const std::string& cc, const char* dc, const std::string& v) {
    return "007" + Z(conta, 14) + Z("", 14) + "9" + Z(cc, 10) + Z("", 14) + Z("", 14) + "9" + Z("", 10) +
           "31/03/2026" + dc + E("SALARIO||MES", 40) + Z(v, 13) + Z("", 9) + Z("", 4) + "FP " + "31/03/2026";
  };
  // The second entry has credit account 0, so only its debit sub-entry gives a line: three lines
  // for two entries.
  EXPECT_EQ(l, (std::vector<std::string>{linha("1101", "0", "D", "123456"), linha("2202", "0", "C", "123456"),
                                         linha("4404", "77", "D", "100000")}));
  ConferirLargura(l, 171);
}

// ---- SE, Mega ERP, Sapiens -------------------------------------------------

TEST(LeiautesContabeis, SEDocumento) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  const std::string msg =
      "Codigo da Empresa de Origem e Empresa Contabilização deverão ser códigos válidos e maior que zero.\r\n"
      "Informe os códigos da Empresa de Origem e Contabilização no parâmetro Documento separado por "
      "ponto-e-vírgula(;)";
  // One case for each way to fail: no separator, zero, not a number, negative and empty. All end
  // in the same message.
  for (const char* doc : {"12", "0;5", "A;5", "12;-1", ""})
    EXPECT_EQ(Mensagem([&] { TnMoxArquivoSE g(&c, kData, d.p.string(), doc); }), msg) << doc;
}

TEST(LeiautesContabeis, SE) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  // The two codes of the document close every line in three digits each, 12;5 as 012005.
  TnMoxArquivoSE g(&c, kData, d.p.string(), "12;5");
  EXPECT_EQ(g.FileName(), "SE_03_2026.txt");
  auto l = Linhas(Escrever(g, d));
  ConferirLargura(l, 131);
  // One line for each side that has an account, debit before credit. An apportioned side gives one
  // line per sub-entry instead, as 4404 does with 600 and 400.
  auto linha = [&](const std::string& conta, const std::string& cc, const char* dc, const std::string& v) {
    return "I" "20260331" + E(conta, 20) + E(cc, 8) + B(15) + dc + E("12", 4) + E("SALARIO||MES", 32) + v + B(20) +
           "012005";
  };
  EXPECT_EQ(l, (std::vector<std::string>{linha("1101", "0", "D", "0000000001234.56"),
                                         linha("2202", "0", "C", "0000000001234.56"),
                                         linha("4404", "77", "D", "0000000000600.00"),
                                         linha("4404", "88", "D", "0000000000400.00"),
                                         linha("5505", "0", "C", "0000000001000.00"),
                                         // negative: the credit side holds the account
                                         linha("6606", "0", "C", "0000000000010.01"),
                                         linha("7707", "0", "D", "0000000000020.00")}));
}

TEST(LeiautesContabeis, MegaERP) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoMegaERP g(&c, kData, 45, d.p.string());
  EXPECT_EQ(g.FileName(), "MegaERP_03_2026.txt");
  const std::string h = ";\"" + kHist + "\";";
  // After the line of 4404 come two lines per sub-entry. The "!" line has the centre, its amount
  // and its share of the entry, 600 of 1000 being 60,00; the "#" line repeats the amount with
  // 100,00. Debit and credit accounts stand on separate lines, the other one left empty.
  EXPECT_EQ(Linhas(Escrever(g, d)),
            (std::vector<std::string>{"45;455;1;31/03/2026;1101;;1.234,56" + h, "45;455;1;31/03/2026;;2202;1.234,56" + h,
                                      // the entry line of a side is written with its apportionment
                                      "45;455;1;31/03/2026;4404;;1.000,00" + h, "!77;600,00;60,00", "#0;600,00;100,00",
                                      "!88;400,00;40,00", "#0;400,00;100,00", "45;455;1;31/03/2026;;5505;1.000,00" + h,
                                      "45;455;1;31/03/2026;;6606;10,01" + h, "45;455;1;31/03/2026;7707;;20,00" + h}));
}

// A history longer than its field is cut inside the quotes.
TEST(LeiautesContabeis, MegaERPHistoricoLongoCortadoEntreAspas) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 1, 1101, 0));
  // The standard text takes 9 characters, so 501 of the 600 letters remain: 510 in all, 512 with
  // the quotes. The closing quote must survive the cut, or the field would never end.
  c.GetLctCtb(0).ComplHist = std::string(600, 'h');
  TnMoxArquivoMegaERP g(&c, kData, 45, d.p.string());
  auto l = Linhas(Escrever(g, d));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0], "45;455;1;31/03/2026;1101;;1,00;\"Folha de " + std::string(501, 'H') + "\";");
}

TEST(LeiautesContabeis, Sapiens) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoSapiens g(&c, kData, 45, d.p.string());
  EXPECT_EQ(g.FileName(), "Sapiens_03_2026.txt");
  const std::string h = ",0012,\"Salário\r\nmês\"\r\n";  // the complement as stored
  // Compared as a whole file, because the line break inside the quoted complement would make
  // Linhas split one record in two. A "01" record holds one side with its full amount, and the
  // "02" records of its sub-entries follow directly after it.
  EXPECT_EQ(pl::Cp1252ToUtf8(Escrever(g, d)),
            "01,03,310326,001101,000000,000000001234.56" + h + "01,03,310326,000000,002202,000000001234.56" + h +
                "01,03,310326,004404,000000,000000001000.00" + h + "02,00077,000000000600.00\r\n" +
                "02,00088,000000000400.00\r\n" + "01,03,310326,000000,005505,000000001000.00" + h +
                "01,03,310326,000000,006606,000000000010.01" + h + "01,03,310326,007707,000000,000000000020.00" + h);
}

// ---- Hoskel, Kugel branch, T-Systems ----------------------------------------

TEST(LeiautesContabeis, Hoskel) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoHoskel g(&c, kData, 45, d.p.string());
  // The name holds neither company nor period, so runs into the same folder all use the same file
  // name.
  EXPECT_EQ(g.FileName(), "Contab.seq");
  auto l = Linhas(Escrever(g, d));
  ConferirLargura(l, 390);
  auto linha = [&](const std::string& cd, const std::string& cc, const std::string& v, const std::string& centro) {
    return "00045" "20260331" + Z(cd, 6) + Z(cc, 6) + Z(v, 13) + "0012" + E("SALARIO||MES", 200) + E(centro, 20) +
           B(14) + "  " + B(20) + "00" "000000" " " + B(10) + "00045" + B(8) + "  " + "000000000000000" + B(25) +
           Z("", 18);
  };
  // Each side with an account gives its own line, but every line shows both accounts. A therefore
  // appears twice. C gives 600 and 400 for the apportioned debit and then 1000 for the credit,
  // which has no centre.
  EXPECT_EQ(l, (std::vector<std::string>{linha("1101", "2202", "1234.56", ""), linha("1101", "2202", "1234.56", ""),
                                         linha("4404", "5505", "600.00", "77"), linha("4404", "5505", "400.00", "88"),
                                         linha("4404", "5505", "1000.00", ""), linha("0", "6606", "10.01", ""),
                                         linha("7707", "0", "20.00", "")}));
}

TEST(LeiautesContabeis, KugelFilial) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  auto linha = [&](const std::string& cc, const std::string& conta, const char* dc, const std::string& v,
                   const std::string& compl_) {
    return " " + Z(cc, 4) + Z(conta, 11) + "20260331" "00000" + B(6) + "LFP" "0000202603" + dc + "MAP" + Z(v, 15) +
           E(compl_, 120) + "0003";
  };
  // The document decides whether the standard text goes before the complement: it does when the
  // first character is h, in either case. A blank before the h already turns it off. The marker
  // stays in the text, and the complement keeps its case but loses its accent.
  const std::pair<const char*, const char*> casos[] = {
      {"h", "Folha [dictexto]de Salario||mes"}, {"Hist", "Folha [dictexto]de Salario||mes"},
      {"", "Salario||mes"}, {" h", "Salario||mes"}, {"x", "Salario||mes"}};
  for (auto& [doc, compl_] : casos) {
    // Each round writes the same file name in the same folder. The seven lines expected every time
    // also show that the file is replaced and not added to.
    TnMoxArquivoKugelFilial g(&c, kData, 45, d.p.string(), doc);
    EXPECT_EQ(g.FileName(), "KUGELFilial_03_2026.txt");
    auto l = Linhas(Escrever(g, d));
    ConferirLargura(l, 191);
    EXPECT_EQ(l, (std::vector<std::string>{
                     linha("0", "1101", "D", "123456", compl_), linha("0", "2202", "C", "123456", compl_),
                     linha("77", "4404", "D", "60000", compl_), linha("88", "4404", "D", "40000", compl_),
                     linha("0", "5505", "C", "100000", compl_), linha("0", "6606", "C", "1001", compl_),
                     linha("0", "7707", "D", "2000", compl_)}))
        << doc;
  }
}

TEST(LeiautesContabeis, TSystems) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  // Comes after Montar, since position 0 must already be A. The centre 31 must then appear on the
  // credit line only, the debit line of 1101 keeping 0.
  Ger(c, 0, -1, 31, 1234.56);  // the credit side of A apportioned
  TnMoxArquivoTSystems g(&c, kData, d.p.string());
  EXPECT_EQ(g.FileName(), "TSystems_03_2026.txt");
  auto l = Linhas(Escrever(g, d));
  ConferirLargura(l, 269);
  auto linha = [&](const std::string& conta, const std::string& cc, const char* dc, const std::string& v) {
    return "20260331" "0003" + Z(conta, 10) + B(5) + Z(cc, 5) + B(10) + B(4) + "00000" " " + dc +
           E("SALARIO||MES", 200) + Z(v, 16);
  };
  EXPECT_EQ(l, (std::vector<std::string>{linha("1101", "0", "D", "123456"), linha("2202", "31", "C", "123456"),
                                         linha("4404", "77", "D", "60000"), linha("4404", "88", "D", "40000"),
                                         linha("5505", "0", "C", "100000"), linha("6606", "0", "C", "1001"),
                                         linha("7707", "0", "D", "2000")}));
}

// ---- SAP2, Dovrell, Exactus --------------------------------------------------

TEST(LeiautesContabeis, SAP2Documento) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  // Exactly one equals sign is required: none, an empty text and two signs are each refused.
  for (const char* doc : {"1000", "", "1=2=3"})
    EXPECT_EQ(Mensagem([&] { TnMoxArquivoSAP2 g(&c, kData, 45, doc, d.p.string()); }),
              "Código da Empresa com Centro de Custo deve ser informado no campo Número do Documento. Ex(1000=1602")
        << doc;
}

// Sub-entries paired in order: a pair of debit and credit gives one line;
// a second sub-entry of the side the waiting line holds writes that line
// first, and a line still waiting at the end is written: nothing is lost.
TEST(LeiautesContabeis, SAP2) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 1234.56, 1101, 2202));
  // F has one sub-entry on each side, so both fit in one line of 300.00. C has two debits and no
  // credit, so its lines leave the credit half at zero.
  c.AddOrUpdate(Lcto("F", 300, 1101, 5505));
  Ger(c, 1, 1, 10, 300);
  Ger(c, 1, -1, 20, 300);
  c.AddOrUpdate(Lcto("C", 1000, 4404, 5505));
  Ger(c, 2, 1, 77, 600);
  Ger(c, 2, 1, 88, 400);
  TnMoxArquivoSAP2 g(&c, kData, 45, "1000=1602", d.p.string());
  // The classification decides what goes in the centre. Accounts in 1 and 2 get the centre from
  // the document, 1602, and no order; the others get centre 0 and the sub-entry's centre as order.
  // So centre 10 of F is not written, as 1101 is classed 1.1.01, while 20 is, as 5505 is classed
  // 3.1.
  g.SetLeitorPlano([](int emp) {
    EXPECT_EQ(emp, 45);
    return std::map<std::int64_t, std::string>{{1101, "1.1.01"}, {2202, "2.2"}, {4404, "4.4"}, {5505, "3.1"}};
  });
  EXPECT_EQ(g.FileName(), "0045032026.mox");
  // Account 0 stands for an empty side and is not in the chart. It must not count as asset or
  // liability, or the empty half of a line would receive centre 1602.
  EXPECT_TRUE(g.EhContaAtivoPassivo(0) == false);
  auto l = Linhas(Escrever(g, d));
  const std::string t = "Folha de Pagto mar/2026";
  // The parameters go side by side, debit then credit, but in the file the credit account comes
  // before the debit side's centre and order. Keep this in mind when matching a failed line to its
  // arguments.
  auto linha = [&](const std::string& cd, const std::string& vd, const std::string& ccd, const std::string& od,
                   const std::string& cc, const std::string& vc, const std::string& ccc, const std::string& oc) {
    return "20260331;1000;20260331;03;" + t + ";" + Z(cd, 10) + ";" + Z(vd, 16) + ";;" + t + ";" + Z(cc, 10) + ";" +
           Z(ccd, 10) + ";" + Z(od, 12) + ";" + Z(vc, 16) + ";;" + t + ";" + Z(ccc, 10) + ";" + Z(oc, 12);
  };
  EXPECT_EQ(l, (std::vector<std::string>{
                   linha("1101", "123456", "1602", "0", "2202", "123456", "1602", "0"),
                   linha("1101", "30000", "1602", "0", "5505", "30000", "0", "20"),
                   linha("4404", "60000", "0", "77", "0", "0", "0", "0"),
                   linha("4404", "40000", "0", "88", "0", "0", "0", "0")}));
}

TEST(LeiautesContabeis, DovrellDocumento) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  // The first case is only a blank and counts as not given; 123 is too long; A1 has the right
  // length but is not a number.
  const std::pair<const char*, const char*> casos[] = {
      {" ", "Código da Empresa deverá ser informado no campo 'Documento.'"},
      {"123", "Código da Empresa deverá ser informado no campo 'Documento' com no máximo 2 dígitos."},
      {"A1", "Código da Empresa deverá ser informado no campo 'Documento' somente com números."}};
  for (auto& [doc, msg] : casos)
    EXPECT_EQ(Mensagem([&] { TnMoxArquivoDovrell g(&c, kData, d.p.string(), doc); }), msg) << doc;
}

TEST(LeiautesContabeis, Dovrell) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  TnMoxArquivoDovrell g(&c, kData, d.p.string(), "07");
  EXPECT_EQ(g.FileName(), "Dovrell_03_2026.txt");
  auto l = Linhas(Escrever(g, d));
  // v comes already filled to 13 positions, because the negative amount has its sign in the first
  // one and zeros after it, a shape that Z cannot build from the number's text.
  auto linha = [&](const std::string& cd, const std::string& cc, const std::string& v, const std::string& ccd,
                   const std::string& ccc) {
    return "3" "0000" "20260331" + Z(cd, 13) + Z(cc, 13) + "012" + v + Z(ccd, 5) + Z(ccc, 5) + E("SALARIO||MES", 60) +
           B(60) + Z("", 9) + "007" "0" " " + E("03/2026", 20) + B(5) + B(20) + B(5) + "08" "S" "1" + Z("", 15) +
           Z("", 14);
  };
  EXPECT_EQ(l, (std::vector<std::string>{
                   "1" + E("TOVARIS", 10) + "97" "07" "31032026" "07" + B(4) + Z("", 16) + B(227),
                   linha("1101", "2202", Z("123456", 13), "0", "0"), linha("4404", "0", Z("60000", 13), "77", "0"),
                   linha("4404", "0", Z("40000", 13), "88", "0"),
                   // the entry's amount keeps its sign
                   linha("0", "6606", "-000000001001", "0", "0"), linha("7707", "0", Z("2000", 13), "0", "0")}));
  EXPECT_EQ(l[0].size(), 272u);
  ConferirLargura(std::vector<std::string>(l.begin() + 1, l.end()), 282);
}

TEST(LeiautesContabeis, Exactus) {
  Pasta d;
  TContabiliza c;
  Montar(c);
  // Gives every entry a complement with an accent and no line break. This layout writes it as
  // stored, with its case and the ç, and without the standard text in front.
  for (int i = 0; i < c.Count(); ++i) c.GetLctCtb(i).ComplHist = "Folha março";
  TnMoxArquivoExactus g(&c, kData, d.p.string());
  EXPECT_EQ(g.FileName(), "Exactus_03_2026.txt");
  const std::string arq = Escrever(g, d);
  auto l = Linhas(arq);
  // The text has 12 bytes in UTF-8 and 11 in CP1252, so filling it to 30 here gives 29 positions
  // in the file. Only then does the line come to 137.
  auto linha = [&](const std::string& cd, const std::string& cc, const std::string& ordem, const std::string& v) {
    return Z(cd, 7) + Z(cc, 7) + "00" "000000" + Z(ordem, 5) + "0" + E("Folha março", 30) + v + "310326  " "012" "FP" +
           "0" + Z("", 14) + B(40);
  };
  // ORDEM counts every entry pass, the cancelled one too; sub-entries give
  // no line; the amount keeps its sign.
  EXPECT_EQ(pl::Cp1252ToUtf8(arq),
            pl::Cp1252ToUtf8(Juntar({linha("1101", "2202", "1", Z("123456", 12)),
                                     linha("4404", "5505", "3", Z("100000", 12)),
                                     linha("0", "6606", "4", "-00000001001"), linha("7707", "0", "5", Z("2000", 12))})));
  ConferirLargura(l, 137);
}

// ---- Refusing what does not fit ---------------------------------------------

TEST(LeiautesContabeis, CodigoLongoRecusadoHistoricoCortado) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("C0001", 10, 1101, 2202));
  // Five digits for a field of four. A code cut short would be another code, so it has to be
  // refused, while the long complement set below may lose its end.
  c.GetLctCtb(0).CodigoLocalCtb = 12345;
  c.GetLctCtb(0).ComplHist = std::string(300, 'x');
  TnMoxArquivoMicrosigaFixo g(&c, kData, d.p.string());
  EXPECT_EQ(Mensagem([&] { Escrever(g, d); }),
            "Leiaute Microsiga: O valor '12345' não cabe no campo 'ITEMCTB' (tamanho 4) do registro 'LctoCtb', no "
            "lançamento 'C0001' (conta débito 1101, conta crédito 2202).");
  // The refusal comes from within Executar and still leaves no file behind, not even a partial
  // one.
  EXPECT_TRUE(fs::is_empty(d.p));
  // The same entry passes here, as the lines of this layout have no field for the place code. The
  // history starts at position 65, and its 40 characters hold 9 of standard text and 31 of the
  // complement.
  TnMoxArquivoTotvs t(&c, kData, d.p.string());
  auto l = Linhas(Escrever(t, d));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].substr(65, 40), "Folha de " + std::string(31, 'X'));  // a history is cut
}

// ---- AvaCorp ----------------------------------------------------------------

TEST(LeiautesContabeis, AvaCorp) {
  Pasta d;
  TContabiliza c;
  // Returns the entry's position, which Ger needs for the sub-entries. Each entry gets its own
  // history, so the output shows which entry of a group supplied the text.
  auto lcto = [&](const std::string& ch, double v, int emp, int estab, std::int64_t deb, std::int64_t cre) {
    TContabilizaLctCtb e = Lcto(ch, v, deb, cre);
    e.CodigoEmpresa = emp;
    e.CodigoEstab = estab;
    e.ComplHist = "Hist " + ch;
    return c.AddOrUpdate(e);
  };
  // Entries are grouped by their pair of accounts. The pair 101 and 201 collects a, b and e: 100 +
  // 50 + 7 = 157.00, split into 107.00 for branch 1 and 50.00 for branch 2.
  lcto("a", 100, 1, 1, 101, 201);
  lcto("b", 50, 1, 2, 101, 201);
  int i = lcto("c", 30, 1, 1, 0, 301);  // credit only: "C"
  Ger(c, i, -1, 10, 20);
  Ger(c, i, -1, 20, 10);
  i = lcto("d", 5, 1, 2, 0, 301);
  Ger(c, i, -1, 10, 5);
  lcto("e", 7, 1, 1, 101, 201);       // same group far apart: adds to branch 1
  lcto("f", 100, 1, 1, 201, 101);     // accounts exchanged: another group
  // A negative amount does not exchange the accounts in this layout. It is subtracted within its
  // own group, 100 - 100 = 0, and the group is still written with value 0.
  lcto("g", -100, 1, 1, 201, 101);
  lcto("x", 999, 1, 1, 101, 201);
  // The cancelled entry has the accounts of the first group, so counting it by mistake would raise
  // 157.00 by 999.
  c.SetChave(c.Count() - 1, "Continua");
  TnMoxArquivoAvaCorp g(&c, 12, pl::EncodeDate(2024, 3, 31), d.p.string());
  EXPECT_EQ(g.FileName(), "AvaCorp_0012_03_2024.txt");
  // Run directly and without a history reader, since the group line holds just the complement of
  // the group's first entry.
  g.Executar();
  auto l = Linhas(d.Ler(g.FileName()));
  auto flp = [&](const char* seq, const char* conta, const std::string& v, const char* dc, const std::string& h) {
    return std::string("FLP") + seq + "31032024" + conta + v + dc + B(50) + E(h, 999);
  };
  // The numbering has two scopes: FLPFIL and FLPUNI count the branches and start again in each
  // group, while FLPCEN goes on across the branches of a group. So centre 10 of branch 2 is number
  // 3, after the two centres of branch 1.
  EXPECT_EQ(l, (std::vector<std::string>{
                   flp("00001", "00101", Z("15700", 15), "D", "Hist a"),
                   "FLPFIL" "00001" "001" + Z("10700", 15), "FLPUNI" "00001" "001" "001" + Z("10700", 15),
                   "FLPFIL" "00002" "002" + Z("5000", 15), "FLPUNI" "00002" "002" "001" + Z("5000", 15),
                   flp("00002", "00301", Z("3500", 15), "C", "Hist c"),
                   "FLPFIL" "00001" "001" + Z("3000", 15), "FLPUNI" "00001" "001" "001" + Z("3000", 15),
                   "FLPCEN" "00001" "001" "001" "00010" + Z("2000", 15),
                   "FLPCEN" "00002" "001" "001" "00020" + Z("1000", 15),
                   "FLPFIL" "00002" "002" + Z("500", 15), "FLPUNI" "00002" "002" "001" + Z("500", 15),
                   "FLPCEN" "00003" "002" "001" "00010" + Z("500", 15),
                   // 100 and -100: value 0
                   flp("00003", "00201", Z("0", 15), "D", "Hist f"),
                   "FLPFIL" "00001" "001" + Z("0", 15), "FLPUNI" "00001" "001" "001" + Z("0", 15)}));
  EXPECT_EQ(l[0].size(), 1086u);
}

TEST(LeiautesContabeis, AvaCorpSemDados) {
  Pasta d;
  TContabiliza vazio;
  // The constructor throws when there is nothing to write. A list holding only cancelled entries,
  // as below, counts as empty too.
  EXPECT_EQ(Mensagem([&] { TnMoxArquivoAvaCorp g(&vazio, 1, kData, d.p.string()); }), "Não há dados a gerar!");
  TContabiliza c;
  c.AddOrUpdate(Lcto("a", 1, 1, 2));
  c.SetChave(0, "Continua");
  EXPECT_EQ(Mensagem([&] { TnMoxArquivoAvaCorp g(&c, 1, kData, d.p.string()); }), "Não há dados a gerar!");
  EXPECT_TRUE(fs::is_empty(d.p));
}

// ---- Dispatch ----------------------------------------------------------------

TEST(LeiautesContabeis, DespachoPorCodigo) {
  // Checks which generator each layout code creates, recognising it by its file name.
  Pasta d;
  const fs::path empresa = d.p / "emp", geral = d.p / "geral";
  fs::create_directories(empresa);
  fs::create_directories(geral);
  TContabiliza c;
  Montar(c);
  TParamArqCtb p;
  p.DataLcto = kData;
  p.CodigoEmpresa = 45;
  p.PastaEmpresa = empresa.string();
  p.PastaGeral = geral.string();
  struct Caso {
    int codigo;
    const char* docto;
    const char* nome;
    bool naPastaEmpresa;
  };
  const Caso casos[] = {{50, "12", "Linx_12_03_2026.txt", true},     {51, "", "MicrosigaFix_03_2026.txt", false},
                        {52, "", "MicrosigaVl_03_2026.txt", false},  {53, "1;2", "SE_03_2026.txt", false},
                        {54, "", "Totvs_03_2026.txt", false},        {55, "", "Primus_03_2026.txt", true},
                        {56, "", "MegaERP_03_2026.txt", true},       {57, "", "Sapiens_03_2026.txt", true},
                        {58, "", "Contab.seq", true},                {59, "", "KUGELFilial_03_2026.txt", true},
                        {60, "", "TSystems_03_2026.txt", false},     {61, "1", "Linx2_1_03_2026.txt", true},
                        {62, "7", "Dovrell_03_2026.txt", false},     {64, "1=2", "0045032026.mox", true},
                        {65, "", "Exactus_03_2026.txt", false}};
  for (const Caso& k : casos) {
    EXPECT_TRUE(EhLeiauteGerador(k.codigo)) << k.codigo;
    // Has to be set before the generator is created, because some constructors refuse a document
    // in the wrong form: SE wants two codes with a semicolon, SAP2 a pair with an equals sign.
    p.NumeroDocto = k.docto;
    // The generators are only created, never run, so this loop needs neither history texts nor a
    // holiday table.
    auto g = CriarGeradorArqTxtCtb(k.codigo, &c, p);
    ASSERT_TRUE(g) << k.codigo;
    EXPECT_EQ(g->FileName(), k.nome) << k.codigo;
  }
  for (int codigo : {67, 68, 69, 70}) EXPECT_TRUE(EhLeiauteGerador(codigo)) << codigo;
  // 63 and 66 are gaps within the range of accepted codes; 46 and 71 lie outside it.
  for (int codigo : {1, 46, 63, 66, 71}) EXPECT_FALSE(EhLeiauteGerador(codigo)) << codigo;
  // AvaCorp: written in the company's folder; the run keeps its file name.
  EXPECT_EQ(GerarArquivoLeiauteGerador(68, &c, p), std::nullopt);
  // The company code in the name, 0045, comes from the parameters.
  EXPECT_TRUE(fs::exists(empresa / "AvaCorp_0045_03_2026.txt"));
  // A code that is not accepted throws. It does not return nullopt, which is also the result of
  // the successful run of 68 above.
  EXPECT_THROW(GerarArquivoLeiauteGerador(66, &c, p), pl::Exception);
}

}  // namespace
