// The user-configured accounting layout: record tree, double-entry control,
// separate header file, delimiters and the field values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/brand/LayoutContabil.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "wagebase/accounting/files/nMoxArquivoPerso.h"

namespace {

namespace fs = std::filesystem;

struct Pasta {
  fs::path p;
  Pasta() {
    std::string t = (fs::temp_directory_path() / "ctbpersoXXXXXX").string();
    p = mkdtemp(t.data());
  }
  ~Pasta() { fs::remove_all(p); }
  std::string Ler(const std::string& nome) const {
    std::ifstream f(p / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

std::vector<std::string> Linhas(const std::string& arquivo) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini < arquivo.size()) {
    auto fim = arquivo.find("\r\n", ini);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "linha sem CR LF";
      break;
    }
    r.push_back(arquivo.substr(ini, fim - ini));
    ini = fim + 2;
  }
  return r;
}

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<sem erro>";
}

TContabilizaLctCtb Lcto(const std::string& chave, double valor, std::int64_t deb, std::int64_t cre) {
  TContabilizaLctCtb e;
  e.Chave = chave;
  e.ValorLcto = valor;
  e.ContaDebito = deb;
  e.ContaCredito = cre;
  e.CodigoEmpresa = 45;
  e.CodigoEstab = 1;
  e.CodigoHist = 123;
  e.ComplHist = "Historico";
  return e;
}

const pl::TDateTime kData = pl::EncodeDate(2026, 3, 31);

TLayoutArqContabil Layout(int qtde) {
  TLayoutArqContabil l;
  l.NomeArq = "CTB{EMPRESA}_{COMPET}";
  l.TipoArq = 1;
  l.NaturezaLctoDebito = "D";
  l.NaturezaLctoCredito = "C";
  l.NaturezaLctoPartidaDobrada = "X";
  l.QtdeContasLinha = qtde;
  l.PartidaDobrada = true;
  l.ConsiderarRateio = true;
  return l;
}

TnMoxArquivoPerso::TFonte Fonte(const TLayoutArqContabil& l) {
  return [l](int emp, int layout) {
    EXPECT_EQ(emp, 45);
    EXPECT_EQ(layout, 9);
    TDadosArquivoPerso d;
    d.Layout = l;
    d.Empresa[{45, 1}] = {"Empresa SA", "Matriz", "Fantasia", "12.345.678/0001-90"};
    d.Eventos[100] = {"Salário", 1};
    d.CentroCusto[{45, 77.0}] = {"Vendas"};
    return d;
  };
}

struct Saida {
  std::string nome;
  std::vector<std::string> linhas;
};

Saida Gerar(TContabiliza& c, const TLayoutArqContabil& l, const Pasta& d) {
  TnMoxArquivoPerso g(&c, pl::EncodeDate(2026, 3, 1), kData, kData, 45, 7, "LOTE1", d.p.string(), nullptr, 9, Fonte(l));
  g.SetLeitorHistoricoCtb([] { return std::vector<std::pair<int, std::string>>{}; });
  g.Executar();
  return {g.FileName(), Linhas(d.Ler(g.FileName()))};
}

const char* const kCab =
    "ValorFixo=H;Tamanho=1\n"
    "Campo=CNPJEmpresa;Tamanho=14\n"
    "Campo=ContadorDeLcto;Tamanho=3;Alinhamento=1;CaracterPreenchimento=0\n";
const char* const kDet =
    "Campo=ContaDebito;Tamanho=6;Alinhamento=1;CaracterPreenchimento=0\n"
    "Campo=ContaCredito;Tamanho=6;Alinhamento=1;CaracterPreenchimento=0\n"
    "Campo=ValorLcto;Tamanho=10;Alinhamento=1;Decimais=2;SeparadorDecimal=.\n"
    "Campo=NaturLcto;Tamanho=1\n"
    "Campo=DescrHist;Tamanho=6\n"
    "Campo=ContadorDeLcto;Tamanho=3;Alinhamento=1;CaracterPreenchimento=0\n";
const char* const kRod = "ValorFixo=T;Tamanho=1\nCampo=ContadorTotalLcto;Tamanho=3;Alinhamento=1;CaracterPreenchimento=0";

// Accounts per line 1, 2 and 3 over the same entries: both accounts, only
// a credit account, only a debit account.
TEST(ArquivoPerso, ContasPorLinha) {
  struct Caso {
    int qtde;
    std::vector<std::string> detalhe;
  };
  const Caso casos[] = {
      {1,
       {"001101000000   1234.50DHistor002", "000000002202   1234.50CHistor003", "000000003303     20.00CHistor004",
        "004404000000      5.00DHistor005"}},
      {2, {"001101002202   1234.50XHistor002", "000000003303     20.00XHistor003"}},
      {3,
       {"001101002202   1234.50XHistor002", "000000003303     20.00CHistor003", "004404000000      5.00DHistor004"}},
  };
  for (const Caso& k : casos) {
    Pasta d;
    TContabiliza c;
    c.AddOrUpdate(Lcto("A", 1234.5, 1101, 2202));
    c.AddOrUpdate(Lcto("B", 20, 0, 3303));
    c.AddOrUpdate(Lcto("C", 5, 4404, 0));
    c.AddOrUpdate(Lcto("Z", 5, 4404, 1));
    c.SetChave(3, "Continua");
    TLayoutArqContabil l = Layout(k.qtde);
    l.LayoutCabecalho = kCab;
    l.LayoutTrailler = kDet;
    l.LayoutRodape = kRod;
    Saida s = Gerar(c, l, d);
    EXPECT_EQ(s.nome, "CTB0045_032026.txt");
    std::vector<std::string> esperado = {"H12345678000190001"};
    esperado.insert(esperado.end(), k.detalhe.begin(), k.detalhe.end());
    esperado.push_back("T006");  // header, footer and four entries expected
    EXPECT_EQ(s.linhas, esperado) << k.qtde;
  }
}

TEST(ArquivoPerso, CabecalhoEmArquivoProprioSemRodapeNoPrincipal) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 10, 1101, 2202));
  TLayoutArqContabil l = Layout(2);
  l.GerarCabSeparadoLanc = 1;
  l.LayoutCabecalho = kCab;
  l.LayoutTrailler = "Campo=ContadorDeLcto;Tamanho=3;Alinhamento=1;CaracterPreenchimento=0\nCampo=ContaDebito;Tamanho=4";
  l.LayoutRodape = kRod;
  TnMoxArquivoPerso g(&c, kData, kData, kData, 45, 7, "", d.p.string(), nullptr, 9, Fonte(l));
  // The header file is written while the generator is built.
  EXPECT_EQ(g.FileNameCab(), "CTB0045_032026CAB.txt");
  EXPECT_EQ(d.Ler("CTB0045_032026CAB.txt"), "H12345678000190001\r\n");
  g.Executar();
  EXPECT_EQ(Linhas(d.Ler(g.FileName())), std::vector<std::string>{"0021101"});
}

TEST(ArquivoPerso, Delimitadores) {
  const std::pair<const char*, const char*> casos[] = {{"~", "11012202X"}, {";", "1101;2202;X"}};
  for (auto& [delim, linha] : casos) {
    Pasta d;
    TContabiliza c;
    c.AddOrUpdate(Lcto("A", 10, 1101, 2202));
    TLayoutArqContabil l = Layout(2);
    l.TipoArq = 2;
    l.CaracterDelimitator = delim;
    l.LayoutTrailler = "Campo=ContaDebito\nCampo=ContaCredito\nCampo=NaturLcto";
    EXPECT_EQ(Gerar(c, l, d).linhas, std::vector<std::string>{linha}) << delim;
  }
  // A fixed-position layout ignores the delimiter.
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 10, 1101, 2202));
  TLayoutArqContabil l = Layout(2);
  l.CaracterDelimitator = ";";
  l.LayoutTrailler = "Campo=ContaDebito;Tamanho=5\nCampo=NaturLcto;Tamanho=1";
  EXPECT_EQ(Gerar(c, l, d).linhas, std::vector<std::string>{"1101 X"});
}

// One detail field, one entry, both accounts on the line (credit side).
std::string Valor(const std::string& campo, const TContabilizaLctCtb& e, int tipoArq = 1) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(e);
  TLayoutArqContabil l = Layout(2);
  l.TipoArq = tipoArq;
  l.LayoutTrailler = campo;
  auto s = Gerar(c, l, d);
  return s.linhas.empty() ? "<sem linha>" : pl::Cp1252ToUtf8(s.linhas[0]);
}

TEST(ArquivoPerso, ValoresDosCampos) {
  TContabilizaLctCtb e = Lcto("A", 1234.5, 1101, 2202);
  TContabilizaLctCtb neg = Lcto("A", -1234.5, 2202, 1101);
  TContabilizaLctCtb evento = e;
  evento.CodigoEvento = 100;
  const std::tuple<const char*, TContabilizaLctCtb, const char*> casos[] = {
      {"Campo=ContaDebito;ValorFixo=ABC;Tamanho=5", e, "ABC  "},
      {"Campo=CodigoEvento;ValorFixo=0;ValorPadrao=PD;Tamanho=3", e, "PD "},
      {"Campo=CodigoEvento;ValorPadrao=PD;Tamanho=3", e, "PD "},
      {"Campo=CodigoEvento;ValorPadrao=PD;Tamanho=3", evento, "100"},
      {"Campo=DescricaoEvento;ValorPadrao=sem;Tamanho=10", evento, "Salário   "},
      {"Campo=DescricaoEvento;ValorPadrao=sem;Tamanho=10", e, "sem       "},
      {"Campo=ValorLcto;Decimais=2;SeparadorDecimal=.;Tamanho=8", e, "1234.50 "},
      {"Campo=ValorLcto;Decimais=2;SeparadorDecimal=;Tamanho=8", e, "123450  "},
      {"Campo=ValorLcto;Decimais=3;SeparadorDecimal=,;Tamanho=8", e, "1234,500"},
      {"Campo=CodigoHist;Tamanho=10;Alinhamento=1;Aspas=1", e, "'     123'"},
      {"Campo=CodigoHist;Tamanho=10;Alinhamento=0;Aspas=2", e, "\"123     \""},
      {"Campo=CampoQueNaoExiste;ValorPadrao=P;Tamanho=2", e, "P "},
      {"Campo=contadordelcto;Tamanho=2", e, "1 "},
      {"Campo=ValorLctoDebito;ValorPadrao=vazio;Tamanho=8", neg, "vazio   "},
      {"Campo=ValorLcto;PrefixoCredito=+;SeparadorDecimal=.;Tamanho=9", neg, "-1234.50 "},
      {"Campo=ValorLcto;PrefixoCredito=+;SeparadorDecimal=.;Tamanho=9", e, "+1234.50 "},
      {"Campo=ValorLctoCredito;PrefixoCredito=+;Tamanho=3", neg, "+  "},
      {"Campo=ValorLctoCredito;ValorPadrao=P;Tamanho=3", neg, "P  "},
      {"Campo=CodigoCentroCusto;ValorPadrao=CC;Tamanho=3", e, "CC "},
      {"Campo=NaturLcto;Tamanho=1", e, "X"},
      {"Campo=IndicadorNivelContaContabil;Tamanho=1", e, "2"},
      {"Campo=RazaoSocialEmp;Tamanho=20", e, "Empresa SA          "},
      {"Campo=CNPJEmpresaFormatado;Tamanho=18", e, "12.345.678/0001-90"},
      {"Campo=pDataLacto;TipoDado=3;FormatoData=DD/MM/YYYY;Tamanho=10", e, "31/03/2026"},
      {"Campo=pNumeroLote;Tamanho=5", e, "LOTE1"},
      {"Campo=pCodigoPerCalculo;Tamanho=2;Alinhamento=1;CaracterPreenchimento=0", e, "07"},
  };
  for (auto& [campo, lcto, esperado] : casos) EXPECT_EQ(Valor(campo, lcto), esperado) << campo;
  // Delimited: a short quoted value keeps all its characters.
  EXPECT_EQ(Valor("Campo=CodigoHist;Tamanho=10;Alinhamento=1;Aspas=1;CaracterPreenchimento=", e, 2), "'123'");
}

// XML: elements named by the field codes, accents removed from the values.
TEST(ArquivoPerso, XmlSemAcentos) {
  Pasta d;
  TContabiliza c;
  TContabilizaLctCtb e = Lcto("A", 10, 1101, 2202);
  e.ComplHist = "Salário de março";
  c.AddOrUpdate(e);
  TLayoutArqContabil l = Layout(2);
  l.FormatoArquivo = 1;
  l.TipoArq = 2;
  l.LayoutTrailler = "Campo=ContaDebito\nCampo=DescrHist\nValorFixo=FP";
  TnMoxArquivoPerso g(&c, kData, kData, kData, 45, 7, "", d.p.string(), nullptr, 9, Fonte(l));
  g.Executar();
  EXPECT_EQ(g.FileName(), "CTB0045_032026.xml");
  EXPECT_EQ(d.Ler(g.FileName()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Detalhe>\r\n\t<ContaDebito>1101</ContaDebito>\r\n"
            "\t<DescrHist>Salario de marco</DescrHist>\r\n\t<Valor3>FP</Valor3>\r\n</Detalhe>\r\n");
}

TEST(ArquivoPerso, CodigoLongoRecusadoTextoLivreCortado) {
  TContabilizaLctCtb e = Lcto("A", 10, 123456, 2202);
  EXPECT_EQ(Mensagem([&] { Valor("Campo=ContaDebito;Tamanho=4", e); }),
            "Leiaute personalizado: O valor '123456' não cabe no campo 'ContaDebito|1' (tamanho 4) do registro "
            "'Detalhe', no lançamento 'A' (conta débito 123456, conta crédito 2202).");
  EXPECT_EQ(Valor("Campo=DescrHist;Tamanho=4", e), "Hist");
}

TEST(ArquivoPerso, LayoutSemNomeOuAusente) {
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 10, 1101, 2202));
  const std::string msg =
      "Problema na configuração do nome do arquivo de geração da contabilização\r\n"
      "Acesse o menu 'Configurações/Layout Arquivo Contabilização' e verifique o campo 'Nome Arquivo'";
  TLayoutArqContabil l = Layout(2);
  l.NomeArq.reset();
  EXPECT_EQ(Mensagem([&] { TnMoxArquivoPerso g(&c, kData, kData, kData, 45, 7, "", "/tmp", nullptr, 9, Fonte(l)); }),
            msg);
  EXPECT_EQ(Mensagem([&] {
              TnMoxArquivoPerso g(&c, kData, kData, kData, 45, 7, "", "/tmp", nullptr, 9,
                                  [](int, int) { return TDadosArquivoPerso{}; });
            }),
            msg);
}

// Management lines: a header on each side whose account exists, one line
// per sub-entry of the side, each followed by the management footer; the
// accounting line of an apportioned side is left out when the layout does
// not want both.
TEST(ArquivoPerso, LinhasGerenciais) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 100, 1101, 2202));
  auto& e = c.GetLctCtb(0);
  int j = e.AddOrUpdate(-1, "1.01", 77, 60, false, false, false);
  e.GetLctGer(j).TipoConta = tcCredito;
  j = e.AddOrUpdate(-1, "1.02", 88, 40, false, false, false);
  e.GetLctGer(j).TipoConta = tcCredito;
  TLayoutArqContabil l = Layout(1);
  l.PartidaDobrada = false;
  l.LayoutTrailler = "ValorFixo=L;Tamanho=1\nCampo=ContaDebito;Tamanho=4\nCampo=ContaCredito;Tamanho=4";
  l.LayoutCabecalhoGerencial = "ValorFixo=G;Tamanho=1";
  l.LayoutTraillerGerencial =
      "ValorFixo=R;Tamanho=1\nCampo=CodigoCentroCusto;Tamanho=3\nCampo=DescricaoCentroCusto;Tamanho=6\n"
      "Campo=ClassifCentroCusto;Tamanho=4";
  l.LayoutRodapeGerencial = "ValorFixo=F;Tamanho=1";
  EXPECT_EQ(Gerar(c, l, d).linhas,
            (std::vector<std::string>{"L1101    ", "G", "G", "R77 Vendas1.01", "F", "R88       1.02", "F"}));
}

}  // namespace
