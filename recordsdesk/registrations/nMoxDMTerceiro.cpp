/*
 * Validates, normalises and saves the register of third parties, including rural producers, and
 * serves the form's tabs, status label and qualification buttons. A static table of expressions,
 * evaluated against the current row, decides which columns are enabled or required; ValidarDado
 * and the two public queries share it. ValidarDado first lays documents into their masks, then
 * runs the interactive checks that imports skip, then the rules that hold for each saved row. On
 * an insert, the provider hook afterwards fills a missing category from the contract type. Online
 * qualification goes through a shared controller instance that has to be released on success and
 * on failure alike.
 */
#include "recordsdesk/registrations/nMoxDMTerceiro.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/InscricaoEstadual.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialSST.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/expr/FieldExpression.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/qualification/nmoxOControleESocialQualifOnline.h"
#include "recordsdesk/qualification/nmoxQualifDocumentos.h"

namespace recordsdesk {

namespace {

bool Vazio(const pl::TField& f) { return f.IsNull() || pl::Trim(f.AsString()).empty(); }

// A document without its mask, empty or all zeros counting as absent.
bool DocumentoAusente(const pl::TField& f) {
  // CPF and PIS both have eleven digits, so one comparison serves both: "000.000.000-00" is
  // reduced to eleven zeros and counts as absent.
  const std::string d = qualif::SoDigitos(f.AsString());
  return d.empty() || d == "00000000000";
}

bool Produtor(pl::TnDMClientDataSetCadastro& m) { return pl::Trim(m.Campo("PRODUTRURAL").AsString()) == "1"; }

// Producer categories: "0", "02", 13..18 and 22..25.
bool CategoriaProdutorValida(const std::string& c) {
  // The short spellings are accepted beside the padded ones, so "2" passes like "02".
  if (c == "0" || c == "00" || c == "02" || c == "2") return true;
  // A blank category is refused, and the limit of two characters keeps std::stoi below within
  // range. For example "19" parses but falls between the two ranges and fails.
  if (c.empty() || c.size() > 2) return false;
  for (char x : c)
    if (x < '0' || x > '9') return false;
  const int n = std::stoi(c);
  return (n >= 13 && n <= 18) || (n >= 22 && n <= 25);
}

// The limit of nine digits keeps an accepted text within a 32-bit integer; empty text is not a
// number.
bool SoInteiro(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Keeps ASCII letters and digits only, so "A-12/b" becomes "A12b" and the bytes of accented
// letters are dropped.
std::string AlfaNumerico(const std::string& s) {
  std::string r;
  for (char c : s)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) r += c;
  return r;
}

// Enabled and required expressions of the form's columns.
struct RegraCampo {
  const char* coluna;
  const char* habilitado;
  // Empty text means the column is not required; ValidarDado skips such rows without evaluating
  // anything.
  const char* exigido;
};
constexpr const char* kNaoProdutor = "DIFERENTE(PRODUTRURAL, 1)";
// A column without an entry is enabled and optional. FRMTRIBUT is the one entry with a required
// expression, and it uses the same condition for both, so it is never demanded while disabled.
const RegraCampo kRegras[] = {
    {"DATACADPIS", kNaoProdutor, ""},
    {"INDNUMEROIDENTFISCAL", "EXTERNO(\"TRIBUTAEXTERIORSEMPAIS\" , [SIGLAESTADO])", ""},
    {"NUMEROIDENTFISCAL", "AND([EXTERNO(\"TRIBUTAEXTERIORSEMPAIS\",[SIGLAESTADO]),IGUAL(INDNUMEROIDENTFISCAL,1)])", ""},
    {"FRMTRIBUT", "EXTERNO(\"TRIBUTAEXTERIOR\",[SIGLAESTADO]) ", "EXTERNO(\"TRIBUTAEXTERIOR\",[SIGLAESTADO]) "},
    {"ESTADOCIVIL", kNaoProdutor, ""},
    {"GRAUINSTR", kNaoProdutor, ""},
    {"EXPEDCTPS", kNaoProdutor, ""},
    {"ORGEMISRG", kNaoProdutor, ""},
    {"SIGLAESTADORG", kNaoProdutor, ""},
    {"EMISSRG", kNaoProdutor, ""},
    {"TITELEIT", kNaoProdutor, ""},
    {"ZONATITELEIT", kNaoProdutor, ""},
    {"SECAOTITELEIT", kNaoProdutor, ""},
    {"CNHTERC", kNaoProdutor, ""},
    {"CATEGCNH", kNaoProdutor, ""},
    {"VALIDCNH", kNaoProdutor, ""},
    {"CATEGCARTRESERV", "AND([IGUAL (PRODUTRURAL, 0), IGUAL (SEXO, 1)])", ""},
};

// Column names match without regard to case. The result points into the static table, so callers
// must not free it, and null means no rule.
const RegraCampo* Regra(const std::string& coluna) {
  for (const RegraCampo& r : kRegras)
    if (pl::SameText(coluna, r.coluna)) return &r;
  return nullptr;
}

// The expressions read the columns of the current row.
class TnLinhaTerceiro : public pl::IFieldExpressionResolver {
 public:
  explicit TnLinhaTerceiro(pl::TnDMClientDataSetCadastro& m) : m_(m) {}
  // Returning false reports an unknown column, whereas a known column that is null succeeds with
  // an empty value.
  bool ValorDoItem(std::string_view alias, pl::Variant& valor) override {
    pl::TField* f = m_.nClientDataSet().FindField(std::string(alias));
    if (!f) return false;
    valor = f->IsNull() ? pl::Variant() : f->AsVariant();
    return true;
  }

 private:
  pl::TnDMClientDataSetCadastro& m_;
};

// The resolver and the engine live for one call, so each evaluation sees the row as it is now,
// including changes made earlier in the same validation.
bool AvaliarRegra(pl::TnDMClientDataSetCadastro& m, const char* expr, bool padrao) {
  TnLinhaTerceiro linha(m);
  pl::TFieldExpressionEngine motor(&linha);
  return motor.EvaluateBoolean(expr, padrao);
}

// The digits of a document laid into its mask ("9" a digit); a value whose
// digit count does not fit the mask stays as typed.
void FormatarComMascara(pl::TField& f, const std::string& mascara) {
  if (f.IsNull()) return;
  const std::string d = qualif::SoDigitos(f.AsString());
  std::size_t noves = 0;
  for (char c : mascara) noves += c == '9';
  // This equality also keeps d[i++] below within bounds. With "99.999-999", the eight digits
  // "12345678" become "12.345-678", while seven digits leave the field unchanged.
  if (d.size() != noves) return;
  std::string r;
  std::size_t i = 0;
  for (char c : mascara) r += c == '9' ? d[i++] : c;
  f.SetAsString(r);
}

// The GPS tax group of a third party's booklet.
constexpr const char* kGrupoImpostoCarne = "4.02";

// The tax code (and variation, when given) is one of the group's or of its
// sub-groups.
bool ImpostoNoGrupo(const pl::TField& codigo, const pl::TField& variacao, const std::string& grupo) {
  std::string sql =
      "SELECT COUNT(*) FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND (CODIGOGRUPOIMPOSTO = :G OR CODIGOGRUPOIMPOSTO LIKE "
      ":SUB)";
  // The dot before the wildcard limits the match to real sub-groups: "4.02.01" belongs to "4.02",
  // but "4.021" does not.
  std::vector<pl::Variant> v = {pl::Variant(codigo.AsInteger()), pl::Variant(grupo), pl::Variant(grupo + ".%")};
  // Without a variation the code alone decides, so one matching variation in the group is enough.
  if (!variacao.IsNull()) {
    sql += " AND VARIACAOIMPOSTO = :V";
    v.emplace_back(variacao.AsInteger());
  }
  // COUNT yields one row even when nothing matches, so the field is read without an end test.
  return pl::ExecutarSQL(sql, pl::Variant(std::move(v)))->Fields(0)->AsInteger() > 0;
}

}  // namespace

// The defaults of the two queries are opposite: without a rule a column is enabled here, but not
// required in CampoExigido.
bool TnMoxDMTerceiro::CampoHabilitado(const std::string& coluna) {
  const RegraCampo* r = Regra(coluna);
  return !r || AvaliarRegra(*this, r->habilitado, true);
}

bool TnMoxDMTerceiro::CampoExigido(const std::string& coluna) {
  const RegraCampo* r = Regra(coluna);
  return r && AvaliarRegra(*this, r->exigido, false);
}

void TnMoxDMTerceiro::nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) {
  TnMoxDMCadastroCatalogo::nClientDataSetBeforeInsert(ds);
  // Stamps the moment the insert begins, not the moment the row is saved.
  if (pl::TField* f = ds.FindField("DATAHORACADAST")) f->SetAsDateTime(pl::Now());
}

// Both branches have to leave by an exception. Callers rely on that to stop the save or delete,
// and returning from a [[noreturn]] function is undefined behaviour.
[[noreturn]] void CancelarPeloUsuario() {
  if (pl::EhCloud()) throw pl::Exception("Operação cancelada pelo usuário!");
  pl::Abort();
}

void TnMoxDMTerceiro::DataModuleCreate() {
  TnMoxDMCadastroCatalogo::DataModuleCreate();
  const int modulo = PegarModuloAtual();
  // std::erase does nothing if the report is not in the list, so no prior test is needed.
  if (modulo == 0 || modulo == 4 || modulo == 9)
    std::erase(Relatorios, std::string("nmoxRRTerceiros"));
}

void TnMoxDMTerceiro::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  // The detail tabs, in order: the dependants only for a company on the
  // simplified layout S-1.2; the fiscal module's producer data not in the
  // cloud edition.
  FAbas = {"TnMoxDMTerceiroServico"};
  // A blank or non-numeric company code is passed on as company 0.
  if (pl::EhLeiauteSimplificado01_02_00(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0)))
    FAbas.push_back("TnMoxDMTerceiroDependente");
  FAbas.push_back("TnMoxDMTerceiroTribProdRural");
  if (!pl::EhCloud()) FAbas.push_back("TnKivDMPessoaProdutorRural");
  // The cloud edition stops here, with neither label nor buttons, which is why
  // AtualizarLabelStatus tests the label pointer before using it.
  if (pl::EhCloud()) return;
  FLabelStatus = &form.CriarLabel("LabelStatus", "", "clRed");
  AtualizarLabelStatus();
  // The button callbacks capture this module by pointer, so it must outlive the buttons.
  pl::TnToolButton& q = form.CriarToolButton("Qualificar", "Qualificar", 283, [this] { Qualificar(); }, "Ctrl+Shift+Q");
  q.Hint = "Qualificação Cadastral";
  pl::TnToolButton& c = form.CriarToolButton("Consultar", "Consultar", 284, [this] { ConsultarQualificacao(); }, "Ctrl+Q");
  c.Hint = "Consultar Qualificação";
}

// Pairs each tab, in the order of FAbas, with whether it is shown. The empty dataset is tested
// first, so the producer column is not read without a row.
std::vector<std::pair<std::string, bool>> TnMoxDMTerceiro::AbasDetalhe() {
  // The producer tabs are shown exactly when the current row is a producer's.
  const bool produtor = !nClientDataSet().IsEmpty() && Produtor(*this);
  std::vector<std::pair<std::string, bool>> r;
  for (const std::string& a : FAbas)
    r.emplace_back(a, (a != "TnMoxDMTerceiroTribProdRural" && a != "TnKivDMPessoaProdutorRural") || produtor);
  return r;
}

void TnMoxDMTerceiro::ConsultarQualificacao() {
  constexpr const char* kClasse = "TnMoxDMeSocialQualifTerc";
  // The stored qualification results are a screen of the suite: without it
  // the button shows nothing, and says so.
  if (!pl::ClasseRegistrada(kClasse)) {
    pl::nShowMessage("A consulta das qualificações (TnMoxDMeSocialQualifTerc) não está instalada; nada a mostrar.");
    return;
  }
  pl::TnComponent* c = pl::CriarDMNovo(kClasse);
  // Destroys the module on each way out, also when the cast or Locate below throws.
  struct TLiberar {
    pl::TnComponent* c;
    ~TLiberar() { pl::DestruirDMDefinitivo(c); }
  } liberar{c};
  if (auto* cad = dynamic_cast<pl::TnDMClientDataSetCadastro*>(c))
    cad->nClientDataSet().Locate("CODIGOTERC", Campo("CODIGOTERC").AsVariant());
}

// The producer's state registration against the state's published rules
// (Sintegra); a registration they refuse is kept only when the clerk says so.
void TnMoxDMTerceiro::ConferirInscricaoProdutor() {
  pl::TField& inscr = Campo("INSCRPROD");
  if (Vazio(inscr)) return;  // required below, with its own message
  if (pl::ValidarInscricaoEstadual(inscr.AsString(), pl::Trim(Campo("SIGLAESTADO").AsString()))) return;
  // The answer is the index of the button, so 0 is "Sim"; any other result refuses the
  // registration.
  if (pl::nMessageDlg("Inscrição do produtor inválida de acordo com o Sintegra! Continuar mesmo assim?",
                      pl::mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
    throw pl::EnField(inscr, "Inscrição Produtor inválida de acordo com o Sintegra!");
}

// Looks for a person with the same CPF and the same producer registration. An empty result means
// no match, or that one of the two is null.
std::string TnMoxDMTerceiro::TextoStatus() {
  pl::TField& cpf = Campo("CPFTERC");
  pl::TField& inscr = Campo("INSCRPROD");
  if (cpf.IsNull() || inscr.IsNull()) return {};
  // The all-zero CPF is excluded because it stands for no document and would link unrelated
  // people.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPESSOA FROM PESSOA WHERE INSCRFEDERAL = :CPF AND INSCRFEDERAL <> '000.000.000-00' AND "
      "INSCRPROD = :INSCR AND INSCRPROD IS NOT NULL",
      pl::VarArrayOf({cpf.AsString(), inscr.AsString()}));
  if (ds->Eof() || ds->Fields(0)->IsNull() || ds->Fields(0)->AsInteger() <= 0) return {};
  return "Fornecedor/Cliente do Fiscal: " + std::to_string(ds->Fields(0)->AsInteger());
}

void TnMoxDMTerceiro::AtualizarLabelStatus() {
  if (!FLabelStatus) return;
  // The caption is set first because the colour is derived from it: green for a match, red for
  // empty text.
  FLabelStatus->Caption = nClientDataSet().IsEmpty() ? std::string() : TextoStatus();
  FLabelStatus->Cor = FLabelStatus->Caption.empty() ? "clRed" : "clGreen";
}

// Several steps change the row before later ones test it, so their order is part of the rule. Each
// refusal is an exception, which leaves the remaining steps undone.
void TnMoxDMTerceiro::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  if (!LinhaEmGravacao()) return;
  const bool produtor = Produtor(*this);
  pl::TField& cpf = Campo("CPFTERC");
  pl::TField& pis = Campo("PISTERC");
  pl::TField& categEsocial = Campo("CATEGESOCIAL");
  pl::TField& nasc = Campo("DATANASC");

  // Twelve digits such as "123456789012" become "1234567890/12".
  FormatarComMascara(Campo("TITELEIT"), "9999999999/99");
  FormatarComMascara(Campo("CEPTERC"), "99.999-999");
  // The INSS inscription follows the PIS rule; a wrong one is only told.
  pl::TField& inscrInss = Campo("NUMEROINSCRINSS");
  FormatarComMascara(inscrInss, "999.99999.99.9");
  // An import gets no message, and a wrong number is kept in either case.
  if (!Importacao) {
    const std::string d = qualif::SoDigitos(inscrInss.AsString());
    if (!d.empty() && !qualif::ValidarPIS(d)) pl::nShowMessage("Número da inscrição no INSS inválido!");
  }
  // The expression is evaluated only for a column that has one and is empty. The message uses the
  // display label, or the column name when there is no label.
  for (const RegraCampo& r : kRegras)
    if (*r.exigido && Vazio(Campo(r.coluna)) && CampoExigido(r.coluna)) {
      const pl::TField& f = Campo(r.coluna);
      throw pl::EnField(f, "O campo " + (f.DisplayLabel.empty() ? std::string(r.coluna) : f.DisplayLabel) +
                               " é obrigatório");
    }
  // A missing value becomes "0" first, so the test after it refuses only values that were really
  // entered wrong.
  pl::TField& servVar = Campo("UTILIZASERVICOVARIAVEL");
  if (servVar.IsNull() || pl::Trim(servVar.AsString()).empty()) servVar.SetAsString("0");
  if (servVar.AsString() != "1" && servVar.AsString() != "0")
    throw pl::EnField(servVar, "O valor do campo Utiliza serviço variável deve ser \"1\" ou \"0\".");

  // Imports skip this whole block, questions and refusals alike. The checks further down, among
  // them those on the PIS and CPF digits, still apply to them.
  if (!Importacao) {
    if (!categEsocial.IsNull() && categEsocial.AsInteger() == 902)
      throw pl::EnField(categEsocial,
                        "Os Trabalhadores Sem Vínculo que utilizam as categorias 902 devem ser cadastrados em: "
                        "Funcionários \\ Cadastros \\ Contratos de Empregados.");
    // A producer may lack a PIS without being asked. For others the user decides, and anything but
    // "Sim" cancels the save.
    if (DocumentoAusente(pis) && !produtor) {
      if (pl::nMessageDlg("Terceiro sem PIS! Continuar?", pl::mtConfirmation, {"Sim", "Não"}, 0, 1) != 0)
        CancelarPeloUsuario();
    }
    // A producer's CPF must be valid at this point; for others only its presence is tested here,
    // and its digits are checked later.
    if (produtor) {
      if (!qualif::ValidarCPF(qualif::SoDigitos(cpf.AsString()))) throw pl::EnField(cpf, "CPF inválido!");
      ConferirInscricaoProdutor();
    } else if (DocumentoAusente(cpf)) {
      throw pl::Exception(pl::EhCloud() ? "Operação cancelada pelo usuário!" : "CPF deve ser Preenchido.");
    }
    // The time of day is dropped before comparing, so 01/01/1890 at any hour passes and 31/12/1889
    // is refused. A null date is accepted.
    if (!nasc.IsNull() && std::floor(nasc.AsDateTime()) < pl::EncodeDate(1890, 1, 1))
      throw pl::EnField(nasc, "A data de nascimento não pode ser inferior a 01/01/1890");
  }

  const std::string nacionalidade = pl::Trim(Campo("NACIONALIDADE").AsString());
  // Code "10" clears the year of arrival, "0" or blank leaves it untouched, and any other code
  // demands a year of at least 1.
  if (nacionalidade == "10") {
    Campo("ANOCHEGADA").Clear();
  } else if (nacionalidade != "0" && !nacionalidade.empty() && Campo("ANOCHEGADA").AsInteger() < 1) {
    throw pl::EnField(Campo("ANOCHEGADA"), "Ano de Chegada deve ser maior que Zero");
  }
  if (Campo("SEXO").AsInteger() == 2) Campo("CARTRESERV").Clear();
  if (nacionalidade == "10") Campo("CARTRNE").Clear();

  if (produtor && !CategoriaProdutorValida(pl::Trim(Campo("CATEGORIA").AsString())))
    throw pl::EnField(Campo("CATEGORIA"), "Categoria do Contrato Inválida!");

  // Runs ahead of the booklet step, so a code outside the group is refused even when EMITIRCARNE
  // is off and that step would have cleared it.
  for (const auto& [codigo, variacao] : {std::pair{"CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
                                         std::pair{"CODIGOIMPOSTO13", "VARIACAOIMPOSTO13"}})
    if (!Vazio(Campo(codigo)) && !ImpostoNoGrupo(Campo(codigo), Campo(variacao), kGrupoImpostoCarne))
      throw pl::EnField(Campo(codigo), "Imposto (código de recolhimento e variação) incorreto.");

  if (pl::Trim(Campo("EMITIRCARNE").AsString()) == "1") {
    if (Vazio(Campo("CODIGOIMPOSTO")))
      throw pl::EnField(Campo("CODIGOIMPOSTO"), "Código de Pagamento da G.P.S. Inválido!");
    if (Vazio(Campo("CODIGOTIPOCONTR")))
      throw pl::EnField(Campo("CODIGOTIPOCONTR"), "Código do Tipo do Contrato Inválido!");
  } else {
    // Without a booklet its columns are emptied, so no stale tax data stays on the row; the salary
    // becomes 0 rather than null.
    for (const char* c : {"FORMACARNE", "CODIGOIMPOSTO", "VARIACAOIMPOSTO", "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13"})
      Campo(c).Clear();
    Campo("SALCARNE").SetAsFloat(0);
  }

  // A registration number and date mean nothing without a council, so a null or zero council
  // clears both.
  if (Campo("CODIGOCONSELHO").IsNull() || Campo("CODIGOCONSELHO").AsInteger() == 0) {
    Campo("NUMEROREGIST").Clear();
    Campo("DATAREGIST").Clear();
  }
  // Zero is turned into null first; otherwise the next test would demand a state for a card that
  // does not exist.
  if (!Campo("NUMEROCTPS").IsNull() && Campo("NUMEROCTPS").AsInteger() == 0) Campo("NUMEROCTPS").Clear();
  if (!Campo("NUMEROCTPS").IsNull() && pl::Trim(Campo("SIGLAESTADOCTPS").AsString()).empty())
    throw pl::EnField(Campo("SIGLAESTADOCTPS"), "Sigla do Estado da C.T.P.S. Inválida!");
  if (nacionalidade == "10") {
    Campo("TIPOVISTO").Clear();
    Campo("VALIDRNE").Clear();
  }
  // An absent number passes here, but one with digits must be valid, for imports as well.
  const std::string pisDig = qualif::SoDigitos(pis.AsString());
  if (!pisDig.empty() && !qualif::ValidarPIS(pisDig)) throw pl::EnField(pis, "Número do PIS inválido!");
  const std::string cpfDig = qualif::SoDigitos(cpf.AsString());
  if (!cpfDig.empty() && !qualif::ValidarCPF(cpfDig)) throw pl::EnField(cpf, "CPF inválido!");

  pl::TField& serie = Campo("SERIECTPS");
  const std::string s = pl::Trim(serie.AsString());
  if (!s.empty()) {
    // A numeric series is padded to five digits: "12" becomes "00012" and "123456" stays. The size
    // test prevents the unsigned subtraction from wrapping. Mixed text such as "12-A" is reduced
    // to "12A".
    if (SoInteiro(s))
      serie.SetAsString(std::string(s.size() < 5 ? 5 - s.size() : 0, '0') + s);
    else
      serie.SetAsString(AlfaNumerico(s));
  }

  pl::TField& inscr = Campo("INSCRPROD");
  // Only producers keep a registration; for anyone else it is cleared, whatever was typed.
  if (!produtor) {
    inscr.Clear();
  } else {
    if (Vazio(inscr)) throw pl::EnField(inscr, "É necessário informar a \"Inscrição Produtor\"");
    auto gravado = pl::ExecutarSQL("SELECT INSCRPROD FROM TERCEIRO WHERE CODIGOTERC = :C",
                                   pl::Variant(Campo("CODIGOTERC").AsInteger()));
    // A new row has nothing stored and therefore counts as changed. When the registration is the
    // stored one, the duplicate search is skipped.
    const bool mudou = gravado->Eof() || gravado->Fields(0)->AsString() != inscr.AsString();
    if (mudou) {
      // The row's own code is excluded, or an edited third party could be reported as its own
      // duplicate.
      auto outro = pl::ExecutarSQL(
          "SELECT COUNT(*) FROM TERCEIRO WHERE CPFTERC = :CPF AND INSCRPROD = :INSCR AND CODIGOTERC <> :C",
          pl::Variant(std::vector<pl::Variant>{pl::Variant(cpf.AsString()), pl::Variant(inscr.AsString()),
                                               pl::Variant(Campo("CODIGOTERC").AsInteger())}));
      if (outro->Fields(0)->AsInteger() > 0)
        throw pl::EnField(inscr, "Já existe um Cadastro com o mesmo CPF e Inscrição Estadual. Revise!");
    }
  }

  // Unlike the refusal of category 902 above, this one also applies to imports.
  if (!categEsocial.IsNull()) {
    const int c = categEsocial.AsInteger();
    if (c == 731 || c == 734 || c == 738 || c == 761)
      throw pl::EnField(categEsocial,
                        "Os trabalhadores sem Vínculo que utilizam as categorias 731, 734, 738 e 761 devem ser "
                        "cadastrados em funcionários \\ Cadastros \\ Contratos de Empregados.");
  }
}

void TnMoxDMTerceiro::nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) {
  // Asked before the base step, so a refusal leaves that step undone; index 0 is "OK".
  if (pl::nMessageDlg("Atenção, todos os dados deste Terceiro em todas as Empresas serão \"Excluídos\"!",
                      pl::mtConfirmation, {"OK", "Cancelar"}, 0, 1) != 0)
    CancelarPeloUsuario();
  TnMoxDMCadastroCatalogo::nClientDataSetBeforeDelete(ds);
}

void TnMoxDMTerceiro::nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao, bool& aplicado) {
  TnMoxDMCadastroCatalogo::nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  if (!inclusao) return;
  pl::TField& tipo = Campo("CODIGOTIPOCONTR");
  pl::TField& categoria = Campo("CATEGORIA");
  // Only a null or zero category is filled in, so one chosen by the user stays. If the contract
  // type gives 13 the category becomes 13; if it gives 1 the category is left as it was.
  if (tipo.IsNull() || (!categoria.IsNull() && categoria.AsInteger() != 0)) return;
  auto r = pl::ExecutarSQL("TipoContrato03", pl::Variant(tipo.AsInteger()));
  // Category "01" (an employee's) is not a third party's default.
  if (!r->Eof() && !r->Fields(0)->IsNull() && r->Fields(0)->AsInteger() != 1)
    categoria.SetAsInteger(r->Fields(0)->AsInteger());
}

// The CPF is compared as text, so it must be passed in the form in which it is stored. With no
// match the result is "{}", without a "pessoa" member.
std::string TnMoxDMTerceiro::PegarPessoaPeloCPF(const std::string& cpf) {
  auto c = pl::ExecutarSQL("SELECT CODIGOPESSOA FROM PESSOA WHERE INSCRFEDERAL = :CPF", pl::Variant(cpf));
  if (c->Eof() || c->Fields(0)->AsInteger() <= 0) return "{}";
  // COALESCE turns missing texts into a single space and missing numbers into 0. The birth date
  // has no such default, so its null is tested below and becomes a JSON null.
  auto p = pl::ExecutarSQL(
      "SELECT NOMEPESSOA, DATANASC AS DATANASC, COALESCE(LOGRADPESSOA, ' ') AS LOGRADPESSOA,"
      " COALESCE(ENDERECOPESSOA, ' ') AS ENDERECOPESSOA, COALESCE(NUMENDERPESSOA, 0) AS NUMENDERPESSOA,"
      " COALESCE(COMPLENDERPESSOA, ' ') AS COMPLENDERPESSOA, COALESCE(BAIRROENDERPESSOA, ' ') AS BAIRROENDERPESSOA,"
      " SIGLAESTADO, COALESCE(CODIGOMUNIC, 0) AS CODIGOMUNIC, COALESCE(CEPENDERPESSOA, ' ') CEPENDERPESSOA,"
      " DDDFONE AS DDDFONE, NUMEROFONE AS NUMEROFONE, PRODUTRURAL, COALESCE(INSCRPROD, ' ') AS INSCRPROD,"
      " COALESCE(EMAIL, ' ') AS EMAIL FROM PESSOA WHERE CODIGOPESSOA = :CODIGOPESSOA",
      pl::Variant(c->Fields(0)->AsInteger()));
  if (p->Eof()) return "{}";
  auto txt = [&](const char* n) { return p->FieldByName(n)->AsString(); };
  // The ordered type writes the members in the order they are assigned here.
  nlohmann::ordered_json pessoa;
  pessoa["Nome"] = txt("NOMEPESSOA");
  if (p->FieldByName("DATANASC")->IsNull())
    pessoa["Nascimento"] = nullptr;
  else
    pessoa["Nascimento"] = pl::DateToStr(p->FieldByName("DATANASC")->AsDateTime());
  pessoa["Logradouro"] = txt("LOGRADPESSOA");
  pessoa["Endereco"] = txt("ENDERECOPESSOA");
  pessoa["Numero"] = p->FieldByName("NUMENDERPESSOA")->AsInteger();
  pessoa["Complemento"] = txt("COMPLENDERPESSOA");
  pessoa["Bairro"] = txt("BAIRROENDERPESSOA");
  pessoa["SiglaEstado"] = txt("SIGLAESTADO");
  pessoa["CodigoMunic"] = p->FieldByName("CODIGOMUNIC")->AsInteger();
  pessoa["CEP"] = txt("CEPENDERPESSOA");
  pessoa["DDD"] = txt("DDDFONE");
  pessoa["Fone"] = txt("NUMEROFONE");
  pessoa["ProdutRural"] = p->FieldByName("PRODUTRURAL")->AsInteger();
  pessoa["InscrProd"] = txt("INSCRPROD");
  pessoa["Email"] = txt("EMAIL");
  nlohmann::ordered_json r;
  r["pessoa"] = pessoa;
  // dump throws when a text is not valid UTF-8, so such a row yields an exception instead of JSON.
  return r.dump();
}

namespace {
// Substituto: the maker's data-service client, which gives the token — not here.
std::string PegarTokenCEP() { throw pl::Exception("TnOrbex.PegarToken: não disponível ainda"); }
}  // namespace

std::string TnMoxDMTerceiro::PegarJsonConfigExtra() {
  nlohmann::ordered_json r;
  r["BearerTokenCEP"] = PegarTokenCEP();
  return r.dump();
}

// Copies the current row into the shared controller, with a missing birth date as 0, and returns
// the controller's verdict. The controller must not be used after its release.
bool TnMoxDMTerceiro::Qualificar() {
  auto* c = qualif::TnmoxOControleESocialQualifOnline::GetInstance();
  c->CPF = Campo("CPFTERC").AsString();
  c->PIS = Campo("PISTERC").AsString();
  c->DataNasc = Campo("DATANASC").IsNull() ? 0 : Campo("DATANASC").AsDateTime();
  c->CodigoPessoa = Campo("CODIGOTERC").AsInteger();
  c->TipoContrato = 2;
  c->CodigoTipoContrato = 2;
  c->DescTipoContrato = "Contrato de Terceiro";
  c->Nome = Campo("NOMETERC").AsString();
  bool ok = false;
  try {
    ok = c->Qualificar();
  } catch (...) {
    // The release comes before the rethrow, so a failed run does not leave the instance held; the
    // row is refreshed on this path too.
    qualif::TnmoxOControleESocialQualifOnline::ReleaseInstance();
    Refresh();
    throw;
  }
  qualif::TnmoxOControleESocialQualifOnline::ReleaseInstance();
  Refresh();
  return ok;
}

PL_REGISTER_CLASS(TnMoxDMTerceiro);

}  // namespace recordsdesk
