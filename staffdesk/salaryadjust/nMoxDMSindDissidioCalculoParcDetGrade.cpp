// The look of the instalment detail's grid: labels, shown columns, look-up
// descriptions, display formats and the reference's edit mask.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/expr/FieldExpression.h"
#include "staffdesk/salaryadjust/nMoxDMSindDissidioCalculoParcDet.h"

using namespace pl;

namespace staffdesk {

namespace {

struct TnColuna {
  const char* Nome;
  const char* Label;
  bool Visivel;
};

constexpr TnColuna kColunasGrade[] = {
    {"CODIGOEMPRESA", "Empresa", false},
    {"CODIGOPERCALCULODISSIDIO", "Período de Cálculo", false},
    {"CODIGOFUNCCONTR", "Contrato do Empregado", false},
    {"NUMPARCELA", "Número da Parcela", false},
    {"CODIGOSINDDISSIDIOEMP", "Código Dissídio", false},
    {"SEQ", "Seq", false},
    {"CODIGOPERCALCULO", "Período de Cálculo", true},
    {"SEQRECIBOINTERMITENTE", "Seq Intermitente", true},
    {"COMPLEMENTAR", "Sequência Rescisão", true},
    {"CODIGOCONVOCACAO", "Convovação", true},
    {"COMPET", "Competência", true},
    {"CODIGOCENTROCUSTO", "Centro de Custo", true},
    {"CODIGOOUTEMP", "Outra Empresa", true},
    {"CODIGOPROFTIPOAULA", "Tipo Aula", true},
    {"CODIGOEVENTO", "Evento", true},
    {"BASEEVENTO", "Base", true},
    {"REFEREVENTO", "Referência", true},
    {"VALOREVENTO", "Valor", true},
    {"ORIGEMDADO", "Origem", false},
};

// The shared list of data origins.
const char* NomeOrigem(int origem) {
  switch (origem) {
    case 0: return "Nenhum";
    case 1: return "Automático";
    case 2: return "Digitado";
    case 3: return "Importado";
    case 4: return "AjusteManual";
    case 5: return "Lançamento Analítico";
    case 6: return "CRM";
    case 9: return "Apuração";
    default: return "";
  }
}

// The look-up of each column: the query (parameters in order: the row's
// company when `porEmpresa`, then the code) and how its columns are joined.
struct TnLookup {
  const char* Coluna;
  const char* Sql;
  bool PorEmpresa;
};

constexpr TnLookup kLookups[] = {
    {"CODIGOEMPRESA", "SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :C", false},
    {"CODIGOPERCALCULODISSIDIO",
     "SELECT P.COMPET, T.DESCRTIPOCALC FROM PERIODOCALCULO P LEFT JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = "
     "P.CODIGOTIPOCALC WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :C",
     true},
    {"CODIGOPERCALCULO",
     "SELECT P.COMPET, T.DESCRTIPOCALC FROM PERIODOCALCULO P LEFT JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = "
     "P.CODIGOTIPOCALC WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :C",
     true},
    {"CODIGOFUNCCONTR",
     "SELECT FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
     "WHERE FC.CODIGOEMPRESA = :E AND FC.CODIGOFUNCCONTR = :C",
     true},
    {"CODIGOCONVOCACAO",
     "SELECT DESCRICAO, DATAINICIAL, DATAFINAL FROM CONVOCACAOINTERMITENTE WHERE CODIGOEMPRESA = :E AND "
     "CODIGOCONVOCACAO = :C",
     true},
    {"CODIGOCENTROCUSTO", "SELECT DESCRCENTROCUSTO FROM CENTROCUSTO WHERE CODIGOCENTROCUSTO = :C", false},
    {"CODIGOOUTEMP", "SELECT NOMEOUTEMP FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :C", false},
    {"CODIGOPROFTIPOAULA",
     "SELECT DESCRPROFTIPOAULA FROM PROFTIPOAULA WHERE CODIGOEMPRESA = :E AND CODIGOPROFTIPOAULA = :C", true},
    {"CODIGOEVENTO", "SELECT DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO = :C", false},
};

std::string TextoDoCampo(const TField* f) {
  if (f->IsNull()) return {};
  if (f->DataType() == ftDate || f->DataType() == ftDateTime) return DateToStr(f->AsDateTime());
  return f->AsString();
}

// The current row's values for the reference mask's expression.
class TnResolverLinha : public IFieldExpressionResolver {
 public:
  explicit TnResolverLinha(TnClientDataSet& ds) : ds_(ds) {}
  bool ValorDoItem(std::string_view alias, Variant& valor) override {
    TField* f = ds_.FindField(alias);
    if (!f) return false;
    valor = f->Value();
    return true;
  }

 private:
  TnClientDataSet& ds_;
};

}  // namespace

void TnMoxDMSindDissidioCalculoParcDet::ConfigurarCampos() {
  for (const TnColuna& c : kColunasGrade)
    if (TField* f = dados_->FindField(c.Nome)) {
      f->DisplayLabel = c.Label;
      f->Visible = c.Visivel;
    }
}

std::string TnMoxDMSindDissidioCalculoParcDet::Descricao(std::string_view coluna) {
  TnClientDataSet& ds = *dados_;
  if (ds.IsEmpty()) return {};
  for (const TnLookup& l : kLookups) {
    if (!SameText(coluna, l.Coluna)) continue;
    TField* f = ds.FieldByName(l.Coluna);
    if (f->IsNull()) return {};
    const Variant codigo = f->DataType() == ftLargeint ? Variant(f->AsLargeInt()) : Variant(f->AsInteger());
    auto r = l.PorEmpresa ? ExecutarSQL(l.Sql, VarArrayOf({ds.FieldByName("CODIGOEMPRESA")->AsInteger(), codigo}))
                          : ExecutarSQL(l.Sql, codigo);
    if (r->Eof()) return {};
    // A period shows its competence and the description of its kind.
    if (SameText(coluna, "CODIGOPERCALCULO") || SameText(coluna, "CODIGOPERCALCULODISSIDIO")) {
      const std::string compet = r->Fields(0)->IsNull() ? std::string() : FormatDateTime("mm/yyyy", r->Fields(0)->AsDateTime());
      const std::string tipo = TextoDoCampo(r->Fields(1));
      return tipo.empty() ? compet : compet + " - " + tipo;
    }
    std::string texto;
    for (int i = 0; i < r->FieldCount(); ++i) {
      const std::string parte = TextoDoCampo(r->Fields(i));
      if (!parte.empty()) texto += (texto.empty() ? "" : " - ") + parte;
    }
    return texto;
  }
  return {};
}

std::string TnMoxDMSindDissidioCalculoParcDet::TextoExibido(std::string_view coluna) {
  TnClientDataSet& ds = *dados_;
  if (ds.IsEmpty()) return {};
  TField* f = ds.FieldByName(coluna);
  if (f->IsNull()) return {};
  if (SameText(coluna, "BASEEVENTO")) return FormatFloat("#,##0.000000000", f->AsFloat());
  if (SameText(coluna, "VALOREVENTO")) return FormatFloat("#,##0.00", f->AsFloat());
  if (SameText(coluna, "COMPET")) return FormatDateTime("mm/yyyy", f->AsDateTime());
  if (SameText(coluna, "ORIGEMDADO")) return NomeOrigem(f->AsInteger());
  return TextoDoCampo(f);
}

std::string TnMoxDMSindDissidioCalculoParcDet::MascaraReferencia() {
  TnClientDataSet& ds = *dados_;
  if (ds.IsEmpty()) return {};
  TnResolverLinha linha(ds);
  TFieldExpressionEngine motor(&linha);
  const Variant v = motor.Evaluate("EXTERNO(\"PEGARMASCARAREFEREVENTO\" , [CODIGOEVENTO])");
  return v.IsClear() || v.IsNull() ? std::string() : v.AsString();
}

}  // namespace staffdesk
