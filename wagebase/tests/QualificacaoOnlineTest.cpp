#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagebase/shared-rules/eSocialQualificacaoOnline.h"
#include "wagebase/shared-rules/nMoxConvHtmlToXmleSocialQualif.h"
#include "wagebase/tests/SharedRulesBanco.h"

using namespace pl;
using teste_regras::BancoRegras;
using teste_regras::MensagemDe;

namespace {

std::string LerFixture(const std::string& nome) {
  std::ifstream f(std::string(FOLHA_FIXTURES) + "/" + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A page whose grid (under the second id the page may use) holds `n` cells,
// each a span with text "C<i>" (the second cell of each row a date).
std::string PaginaComSpans(int n) {
  std::string html = "<html><body><table><tbody id=\"j_idt23:gridDadosTrabalhado:tbody_element\"><tr>";
  for (int i = 0; i < n; ++i)
    html += "<td><span class=\"tamanho25\">" + (i % 6 == 1 ? std::string("01/0") + std::to_string(i / 6 + 1) + "/2000"
                                                           : "C" + std::to_string(i)) +
            "</span></td>";
  return html + "</tr></tbody></table></body></html>";
}

// Six spans make a row; a row is opened by its first span only, and every
// conversion starts again at the name.
TEST(QualificacaoOnline, SeisSpansPorLinha) {
  struct Caso {
    int spans;
    int linhas;
    bool ultimaCompleta;
  } casos[] = {{12, 2, true}, {8, 2, false}, {6, 1, true}, {1, 1, false}, {0, 0, false}};
  for (const Caso& k : casos) {
    TnMoxConvHtmlToXmleSocialQualif conv;
    conv.ConverterHtml(TnDocumentoHtml(PaginaComSpans(k.spans)), "");
    const auto& q = conv.Qualificacoes();
    ASSERT_EQ(static_cast<int>(q.size()), k.linhas) << k.spans;
    if (q.empty()) continue;
    EXPECT_EQ(q[0]->Nome, "C0");
    EXPECT_EQ(q[0]->DataNasc, k.spans > 1 ? EncodeDate(2000, 1, 1) : 0.0);
    const TnQualificacao& u = *q.back();
    EXPECT_EQ(u.Nome, "C" + std::to_string((k.linhas - 1) * 6));
    EXPECT_EQ(u.Orientacao.empty(), !k.ultimaCompleta) << k.spans;
    if (k.spans == 8) {
      EXPECT_EQ(u.DataNasc, EncodeDate(2000, 2, 1));
      EXPECT_EQ(u.Cpf, "");
      EXPECT_EQ(u.Nis, "");
      EXPECT_EQ(u.Mensagem, "");
      // The next conversion appends, starting at the name again.
      conv.ConverterHtml(TnDocumentoHtml(PaginaComSpans(6)), "");
      ASSERT_EQ(q.size(), 3u);
      EXPECT_EQ(q[2]->Nome, "C0");
      EXPECT_EQ(q[2]->Orientacao, "C5");
    }
  }
}

// The page as the service shows it: the cell written as two spans becomes one
// text with "|", line breaks go whatever their case, entities are read, a
// cell that is no date gives 0, and spans outside the grid are not read.
TEST(QualificacaoOnline, PaginaDoServico) {
  TnMoxConvHtmlToXmleSocialQualif conv;
  conv.ConverterHtml(TnDocumentoHtml(LerFixture("qualificacao_resultado.html")), "");
  const auto& q = conv.Qualificacoes();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0]->Nome, "MARIA DA SILVA");
  EXPECT_EQ(q[0]->DataNasc, EncodeDate(1985, 11, 5));
  EXPECT_EQ(q[0]->Cpf, "123.456.789-09");
  EXPECT_EQ(q[0]->Nis, "120.12345.67-8");
  EXPECT_EQ(q[0]->Mensagem, "Os dados estão corretos.");
  EXPECT_EQ(q[0]->Orientacao, "");
  EXPECT_EQ(q[1]->Nome, "JOSÉ D'ÁVILA & FILHOS");
  EXPECT_EQ(q[1]->DataNasc, 0.0);
  EXPECT_EQ(q[1]->Nis, "NIS inválido");
  EXPECT_EQ(q[1]->Mensagem, "CPF não está vinculado ao NIS.Data de nascimento divergente.|Nome divergente.");
  EXPECT_EQ(q[1]->Orientacao, "Atualize o NIS no INSS.");
  EXPECT_EQ(conv.Elemento.find("<br>"), std::string::npos);
  EXPECT_EQ(conv.Elemento.rfind("<tbody id=\"j_idt21:gridDadosTrabalhado:tbody_element\">", 0), 0u);
}

TEST(QualificacaoOnline, AjusteDosCampos) {
  TnMoxConvHtmlToXmleSocialQualif conv;
  std::string t = "<span class=\"tamanho25\">A</SPAN><SPAN class=\"tamanho25\">B</span><Br>"
                  "<span class=\"tamanho25\">C</span>  <span class=\"tamanho25\">D</span>";
  conv.AjutarCampo(t);
  // Line breaks go first, so the spans they separated join too; spans apart
  // by other text stay apart.
  EXPECT_EQ(t, "<span class=\"tamanho25\">A|B|C</span>  <span class=\"tamanho25\">D</span>");
}

TEST(QualificacaoOnline, PaginaSemGradeNaoGeraLinhas) {
  TnMoxConvHtmlToXmleSocialQualif conv;
  conv.ConverterHtml(TnDocumentoHtml("<html><body><span>Sessão expirada</span>"
                                     "<tbody id=\"outra:tbody_element\"><tr><td><span>X</span></td></tr></tbody>"
                                     "</body></html>"),
                     "");
  EXPECT_EQ(conv.Elemento, "");
  EXPECT_TRUE(conv.Qualificacoes().empty());
}

// --- recording -------------------------------------------------------------------------

class QualificacaoGravar : public BancoRegras {
 protected:
  void TearDown() override {
    SetDataHoraFixa(0);
    BancoRegras::TearDown();
  }
  // The 19 codes of the row, in the statement's order.
  static std::string Codigos(const std::string& tabela, const std::string& chave, int codigo) {
    auto ds = ExecutarSQL("SELECT * FROM " + tabela + " WHERE " + chave + " = :C", Variant(codigo));
    std::string r;
    for (const char* c :
         {"CODNISINV", "CODCPFINV", "CODNOMEINV", "CODDNINV", "CODCNISNIS", "CODCNISDN", "CODCNISOBITO", "CODCNISCPF",
          "CODCNISCPFNAOINF", "CODCPFNAOCONSTA", "CODCPFNULO", "CODCPFCANCELADO", "CODCPFSUSPENSO", "CODCPFDN",
          "CODCPFNOME", "CODORIENTACAOCPF", "CODORIENTACAONIS"})
      r += ds->FieldByName(c)->AsString() + " ";
    return r + ds->FieldByName("CODOBS")->AsString() + "|" + ds->FieldByName("STATUS")->AsString() + "|" +
           DateToStr(ds->FieldByName("DATA")->AsDateTime());
  }
};

TEST_P(QualificacaoGravar, GravaOsCodigosPorTipoDeCadastro) {
  SetDataHoraFixa(EncodeDate(2024, 5, 20) + 0.75);
  TeSocialQualificacaoOnline q;
  q.CodigoPessoa = 7;
  q.CodNisInv = 1;
  q.CodCPFInv = 0;
  q.CodNomeInv = 3;
  q.CodDnInv = 1;
  q.CodCpfDn = 5;
  q.CodCpfNome = 6;
  q.CodObs = "Nome 'divergente'; DROP TABLE ESOCIALQUALIF";
  q.CodStatus = 1;
  q.Gravar(1);
  EXPECT_EQ(Codigos("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 7),
            "1 0 3 1 0 0 0 0 0 0 0 0 0 5 6 0 0 Nome 'divergente'; DROP TABLE ESOCIALQUALIF|1|20/05/2024");

  // Another status: 2 in the ten fill positions, 4 in the nineteenth value.
  q.CodigoPessoa = 8;
  q.CodStatus = 3;
  q.CodObs = "";
  q.Gravar(2);
  EXPECT_EQ(Codigos("ESOCIALQUALIFTERC", "CODIGOTERC", 8),
            "1 0 3 1 2 2 2 2 2 2 2 2 2 5 6 2 4 |3|20/05/2024");
  EXPECT_EQ(Contar("ESOCIALQUALIF"), 1);

  // The same person, day and status again: the result is replaced.
  q.CodNisInv = 9;
  q.Gravar(2);
  EXPECT_EQ(Contar("ESOCIALQUALIFTERC"), 1);
  EXPECT_EQ(Codigos("ESOCIALQUALIFTERC", "CODIGOTERC", 8).substr(0, 2), "9 ");
}

TEST_P(QualificacaoGravar, TipoDesconhecidoNaoGrava) {
  TeSocialQualificacaoOnline q;
  q.CodigoPessoa = 1;
  for (int tipo : {0, 3})
    EXPECT_EQ(MensagemDe([&] { q.Gravar(tipo); }), "Não foi definida a tabela da classe TeSocialQualificacaoOnline");
  EXPECT_EQ(Contar("ESOCIALQUALIF") + Contar("ESOCIALQUALIFTERC"), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, QualificacaoGravar,
                         ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
