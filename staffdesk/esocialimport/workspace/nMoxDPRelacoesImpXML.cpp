// The relation pages of the import work area ("Relacionamento"): each lists
// the active company's staged codes of one kind that have no payroll code
// yet, takes "código XML=código da folha" pairs (one parameter, pairs
// separated by ";" or new lines), checks that every XML code is staged and
// every payroll code exists, and stores the relations in one transaction;
// a refused pair stores nothing. The terminations page first relates the
// motives that exactly one dismissal cause already maps.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ParamItem.h"
#include "platform/screens/Wizard.h"
#include "staffdesk/esocialimport/workspace/nMoxDPRelacoesImpXML.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// An empty string is refused as well as a sign, blank or point, so text that passes always has at
// least one digit for std::stoi to read.
bool SoDigitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Two codes are the same when equal as text or, both numbers, as numbers
// ("2" and "02").
bool MesmoCodigo(const std::string& a, const std::string& b) {
  if (a == b) return true;
  // The limit of 9 digits keeps std::stoi within a 32-bit int (999999999 fits). Longer codes, such
  // as an 11-digit CPF or a 14-digit CNPJ, match only as identical text, leading zeros included.
  if (!SoDigitos(a) || !SoDigitos(b) || a.size() > 9 || b.size() > 9) return false;
  return std::stoi(a) == std::stoi(b);
}

// Blank or non-numeric text becomes 0, which Executar refuses together with negative numbers.
int EmpresaAtiva() { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0); }

}  // namespace

// Keeps the pairs in the order typed, duplicates included: "1=10; 2 = 20;" gives (1,10) and
// (2,20). The first malformed item throws, so a caller never receives part of a list.
std::vector<std::pair<std::string, std::string>> LerParesRelacao(const std::string& texto) {
  std::vector<std::pair<std::string, std::string>> pares;
  std::string item;
  // Closes the item gathered so far. It is cleared before the blank test, and blank items are
  // skipped, so "\r\n" or a trailing ";" closes twice without adding an empty pair or raising an
  // error.
  auto fechar = [&] {
    const std::string t = pl::Trim(item);
    item.clear();
    if (t.empty()) return;
    // The first "=" splits the item: "A=B=C" gives the XML code "A" and the payroll code "B=C", so
    // an XML code cannot itself contain "=".
    const auto igual = t.find('=');
    if (igual == std::string::npos)
      throw pl::Exception("Relação inválida: \"" + t + "\" (informe código XML=código da folha).");
    const std::string xml = pl::Trim(t.substr(0, igual)), folha = pl::Trim(t.substr(igual + 1));
    if (xml.empty() || folha.empty())
      throw pl::Exception("Relação inválida: \"" + t + "\" (informe código XML=código da folha).");
    pares.emplace_back(xml, folha);
  };
  for (char c : texto) {
    if (c == ';' || c == '\n' || c == '\r')
      fechar();
    else
      item += c;
  }
  // The last item has no separator after it, so it has to be closed here or it would be lost.
  fechar();
  return pares;
}

// Motives are matched as numbers: a cause 5 with motive "2" is indexed as 2 -> {5}, so a staged
// "02" is related to 5. Only staged rows still without a cause are read and updated, which leaves
// relations already made untouched.
void RelacionarCausasDemissaoAutomaticamente(int empresa) {
  // The motives of the payroll's causes (kept as text: "02", "2").
  std::map<int, std::set<int>> causas;
  auto c = pl::ExecutarSQL("SELECT CODIGOCAUSA, CODIGOMOTIVODESLIG FROM CAUSADEMISSAO WHERE CODIGOMOTIVODESLIG IS NOT "
                           "NULL ORDER BY CODIGOCAUSA");
  for (; !c->Eof(); c->Next()) {
    const std::string m = pl::Trim(c->Fields(1)->AsString());
    // Motives that are not plain digits, or have more than 4, are left out of the index, which
    // also keeps std::stoi from throwing. The set counts a cause once even if it comes up again.
    if (SoDigitos(m) && m.size() <= 4) causas[std::stoi(m)].insert(c->Fields(0)->AsInteger());
  }
  auto s = pl::ExecutarSQL("SELECT MTVDESLIG FROM IMPXMLCAUSADEMISSAORELAC WHERE CODIGOEMPRESA = :E AND CODIGOCAUSA IS "
                           "NULL",
                           pl::Variant(empresa));
  // Each motive is kept exactly as read from the table, not trimmed, because the UPDATE compares
  // it with that same column. The trimmed copy serves only the numeric lookup.
  std::vector<std::pair<std::string, int>> relacoes;
  for (; !s->Eof(); s->Next()) {
    const std::string m = pl::Trim(s->Fields(0)->AsString());
    if (!SoDigitos(m) || m.size() > 4) continue;
    auto it = causas.find(std::stoi(m));
    // Two causes of one motive: the clerk chooses.
    if (it != causas.end() && it->second.size() == 1) relacoes.emplace_back(s->Fields(0)->AsString(), *it->second.begin());
  }
  // With nothing to relate, no transaction is opened.
  if (relacoes.empty()) return;
  pl::TTransacao t(pl::nDMConexao(), 1);
  for (const auto& [motivo, causa] : relacoes)
    pl::ExecutarSQLDireto("UPDATE IMPXMLCAUSADEMISSAORELAC SET CODIGOCAUSA = :C WHERE CODIGOEMPRESA = :E AND "
                          "MTVDESLIG = :M AND CODIGOCAUSA IS NULL",
                          pl::Variant(Valores{causa, empresa, motivo}));
  t.Commit();
}

// --- the pages ---------------------------------------------------------------------------

// One kind of relation: the relation table, its XML key and the text shown
// beside it, the payroll column it fills and the check of a payroll code.
struct TnTipoRelacaoImpXML {
  const char* caption;
  // Serves both as the name of the page's parameter and as the parameter that errors are reported
  // against.
  const char* alias;
  const char* tabela;
  // This name, like the table and the other columns, is concatenated into the SQL text, so it must
  // come from a constant and never from input.
  const char* chave;      // XML code column
  const char* descricao;  // SQL text shown beside the code
  const char* coluna;     // payroll code column ("" : the page writes its own)
  const char* existe;     // COUNT(*) of the payroll code :C (and :E, the company, when it names it)
  // When true, the company is passed as the second value, after the code, so the query must take
  // its parameters in that order.
  bool empresaNoExiste;
  bool tipoRelacionamento;  // TIPORELACIONAMENTO 2: related by the clerk
};

// Executar holds the whole sequence for a page, and the virtual methods are the points where a
// kind may differ: the state column, the preparation, the check, the write and the type of the
// key. A page that replaces the check usually has to replace the write too, since both must read
// the payroll code in the same way.
class TnMoxDPRelacaoImpXMLBase : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  // The result views a member array, so it is valid only while the page object exists.
  std::span<const pl::ParamItemDef> FormParams() const override { return form_; }

  // A page of the "Relacionamento" wizard: its pairs come from the wizard's
  // parameter of the same name.
  void SetControl(pl::IWizardControl*) override {}
  void Show() override {}
  void Hide() override {}

  // Pairs are resolved and checked first, then written, then the staged codes are read again for
  // the report. An exception in the checks leaves before the transaction is opened.
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const int empresa = EmpresaAtiva();
    // No parameter name is given, because the company comes from an external variable and not from
    // the page's own parameter.
    if (empresa <= 0) throw pl::EnParam(std::string_view{}, "Informe a empresa ativa (gCodigoEmpresaAtiva).");
    // Must come before the staged codes are read. Its relations are committed separately, so they
    // stay stored even if one of the typed pairs is refused afterwards.
    AntesRelacionar(empresa);
    const auto pares = LerParesComoParametro();
    // Every pair is checked before anything is stored.
    std::vector<std::pair<std::string, std::string>> aGravar;
    // Read once for all pairs; the pointers taken below refer into this list, so it must not
    // change during the loop.
    const auto staged = Staged(empresa);
    for (const auto& [xml, folha] : pares) {
      const std::string* chave = nullptr;
      for (const auto& s : staged)
        if (MesmoCodigo(s.first, xml)) chave = &s.first;
      if (!chave)
        throw pl::EnParam(tipo_.alias, std::string("O código XML ") + xml + " não foi importado para a empresa " +
                                           std::to_string(empresa) + " (" + tipo_.caption + ").");
      ValidarCodigoFolha(empresa, xml, folha);
      // The staged spelling is kept instead of the typed one, because the UPDATE looks for the key
      // in the table: typing "2=10" when "02" is staged stores 10 under "02".
      aGravar.emplace_back(*chave, folha);
    }
    // Without pairs the page writes nothing here and goes straight to the report of what is still
    // unrelated.
    if (!aGravar.empty()) {
      pl::TTransacao t(pl::nDMConexao(), 1);
      // Pairs are written in the order typed, so with "2=10;2=20" the code ends up related to 20.
      for (const auto& [chave, folha] : aGravar) Gravar(empresa, chave, folha);
      t.Commit();
      MsgTree(pl::ntMsgInformacao, std::string("Relações gravadas (") + tipo_.caption + "): " + std::to_string(aGravar.size()) + ".");
    }
    int sem = 0;
    // A second read is needed to see the relations just stored; the earlier list still holds the
    // state from before the writes.
    for (const auto& s : Staged(empresa))
      if (!s.second.relacionado) {
        ++sem;
        MsgTree(pl::ntMsgAviso, std::string("Sem relação (") + tipo_.caption + "): " + s.first +
                       (s.second.descricao.empty() ? "" : " - " + s.second.descricao));
      }
    // Also true when the company has no staged codes at all.
    if (sem == 0)
      MsgTree(pl::ntMsgInformacao, std::string("Todos os códigos importados estão relacionados (") + tipo_.caption + ").");
    else
      MsgTree(pl::ntMsgAviso, std::string("Códigos sem relação (") + tipo_.caption + "): " + std::to_string(sem) + ".");
  }

 protected:
  // The kind is held by reference, so it must outlive the page; the constants below do, having
  // static storage.
  explicit TnMoxDPRelacaoImpXMLBase(const TnTipoRelacaoImpXML& tipo)
      : tipo_(tipo), rotulo_(std::string("Relações ") + tipo.caption + " (código XML=código da folha)") {
    // The caption text belongs to rotulo_, a member, so that the pointer from c_str() does not
    // outlast its string as it would with a temporary.
    form_[0] = {.Alias = tipo_.alias,
                .Caption = rotulo_.c_str(),
                .Dicionario = "DICSTR100",
                .Tipo = pl::TnTipoValor::Texto};
  }

  struct TStaged {
    std::string descricao;
    bool relacionado = false;
  };

  // The staged codes of the company, in order, with their relation state.
  std::vector<std::pair<std::string, TStaged>> Staged(int empresa) const {
    std::vector<std::pair<std::string, TStaged>> r;
    // For the Escala page this reads SEQ, DSCJORN and CODIGOESCALA from IMPXMLESCALARELAC, sorted
    // by SEQ. The fields are then taken by position, so the order of the three columns matters.
    auto ds = pl::ExecutarSQL(std::string("SELECT ") + tipo_.chave + " AS CHAVE, " + tipo_.descricao +
                                  " AS DESCRICAO, " + ColunaRelacao() + " AS RELACAO FROM " + tipo_.tabela +
                                  " WHERE CODIGOEMPRESA = :E ORDER BY 1",
                              pl::Variant(empresa));
    // Any value other than NULL in the third column counts as related, even 0. A NULL description
    // becomes empty text, which drops the " - " from the warning.
    for (; !ds->Eof(); ds->Next())
      r.push_back({pl::Trim(ds->Fields(0)->AsString()),
                   {ds->Fields(1)->IsNull() ? "" : pl::Trim(ds->Fields(1)->AsString()), !ds->Fields(2)->IsNull()}});
    return r;
  }

  // The column whose NULL marks a staged code as not yet related.
  virtual std::string ColunaRelacao() const { return tipo_.coluna; }
  virtual void AntesRelacionar(int) {}

  // Throws when the code is refused and returns nothing otherwise. Gravar converts the same text
  // without testing it again, so whatever passes here must be convertible there.
  virtual void ValidarCodigoFolha(int empresa, const std::string& xml, const std::string& folha) {
    int codigo = 0;
    if (!pl::TryStrToInt(folha, codigo) || codigo <= 0)
      throw pl::EnParam(tipo_.alias, "O código da folha " + folha + " da relação de " + xml + " não é um número.");
    // The values follow the order of the query's parameters: the code, then the company if the
    // kind asks for it.
    Valores v{codigo};
    if (tipo_.empresaNoExiste) v.push_back(empresa);
    if (pl::ExecutarSQL(tipo_.existe, pl::Variant(v))->Fields(0)->AsInteger() == 0)
      throw pl::EnParam(tipo_.alias, std::string("O código da folha ") + folha + " da relação de " + xml +
                                         " não está cadastrado (" + tipo_.caption + ").");
  }

  // For Rubrica this runs UPDATE IMPXMLRUBRICARELAC SET CODIGOEVENTO = :C, TIPORELACIONAMENTO = 2
  // WHERE CODIGOEMPRESA = :E AND CODRUBR = :K. There is no test for NULL, so a typed pair replaces
  // a relation that already exists, unlike the automatic one.
  virtual void Gravar(int empresa, const std::string& chave, const std::string& folha) {
    std::string sets = std::string(tipo_.coluna) + " = :C";
    if (tipo_.tipoRelacionamento) sets += ", TIPORELACIONAMENTO = 2";
    pl::ExecutarSQLDireto(std::string("UPDATE ") + tipo_.tabela + " SET " + sets + " WHERE CODIGOEMPRESA = :E AND " +
                              tipo_.chave + " = :K",
                          pl::Variant(Valores{std::stoi(folha), empresa, ChaveComoValor(chave)}));
  }

  // The key is bound as text by default; a page whose key column is numeric overrides this.
  virtual pl::Variant ChaveComoValor(const std::string& chave) const { return pl::Variant(chave); }

  const TnTipoRelacaoImpXML& tipo_;

 private:
  // The parser knows nothing of parameters, so its errors are turned here into errors on this
  // page's parameter, with the message kept.
  std::vector<std::pair<std::string, std::string>> LerParesComoParametro() const {
    try {
      return LerParesRelacao(Param(tipo_.alias));
    } catch (const pl::EnParam&) {
      // Rethrown as it is, so that an error already tied to a parameter is not wrapped a second
      // time.
      throw;
    } catch (const std::exception& e) {
      throw pl::EnParam(tipo_.alias, e.what());
    }
  }

  std::string rotulo_;
  pl::ParamItemDef form_[1];
};

namespace {

// The pages share this helper so that their actions fall under the same category and differ only
// in caption.
void Acao(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e, const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\07 Importação XML eSocial\\Relacionamento";
  a.SetCaption(caption);
  a.SetControlaDireito(false);
}

const TnTipoRelacaoImpXML kEscala{"Escala", "pRelacoesEscala", "IMPXMLESCALARELAC", "SEQ", "DSCJORN",
                                  "CODIGOESCALA", "SELECT COUNT(*) FROM ESCALA WHERE CODIGOESCALA = :C", false, true};
const TnTipoRelacaoImpXML kSindicato{"Sindicato", "pRelacoesSindicato", "IMPXMLSINDICATORELAC", "CNPJSINDCATEGPROF",
                                     "CNPJSINDCATEGPROF", "CODIGOSIND",
                                     "SELECT COUNT(*) FROM SINDICATO WHERE CODIGOSIND = :C", false, true};
// The relation table calls the column CODSITUACAO while the payroll table calls it CODIGOSIT, so
// the two names are not interchangeable.
const TnTipoRelacaoImpXML kSituacao{"Situação", "pRelacoesSituacao", "IMPXMLSITUACAORELAC", "CODMOTAFAST",
                                    "CODMOTAFAST", "CODSITUACAO",
                                    "SELECT COUNT(*) FROM SITUACAO WHERE CODIGOSIT = :C", false, false};
// The existence query is empty because this page replaces ValidarCodigoFolha, the only place that
// runs it. RESPONSAVEL serves to tell whether a code is related; the page's own Gravar fills it
// with two more columns.
const TnTipoRelacaoImpXML kExames{"Exames", "pRelacoesExames", "IMPXMLRESPEXAMERELAC", "CPFRESP", "NMRESP",
                                  "RESPONSAVEL", "", false, false};
const TnTipoRelacaoImpXML kRubrica{"Rubrica", "pRelacoesRubrica", "IMPXMLRUBRICARELAC", "CODRUBR", "DSCRUBR",
                                   "CODIGOEVENTO", "SELECT COUNT(*) FROM EVENTO WHERE CODIGOEVENTO = :C", false, true};
const TnTipoRelacaoImpXML kDesligamentos{"Desligamentos", "pRelacoesDesligamentos", "IMPXMLCAUSADEMISSAORELAC",
                                         "MTVDESLIG", "MTVDESLIG", "CODIGOCAUSA",
                                         "SELECT COUNT(*) FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :C", false, false};

}  // namespace

class TnMoxDMImpXMLEscalaRelac : public TnMoxDPRelacaoImpXMLBase {
 public:
  TnMoxDMImpXMLEscalaRelac() : TnMoxDPRelacaoImpXMLBase(kEscala) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    Acao(c, l, e, "Relacionamento Escala");
  }

 protected:
  // The text converted is the staged SEQ found by Executar, not what the clerk typed.
  pl::Variant ChaveComoValor(const std::string& chave) const override { return pl::Variant(std::stoi(chave)); }
};

class TnMoxDMImpXMLSindicatoRelac : public TnMoxDPRelacaoImpXMLBase {
 public:
  TnMoxDMImpXMLSindicatoRelac() : TnMoxDPRelacaoImpXMLBase(kSindicato) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    Acao(c, l, e, "Relacionamento Sindicato");
  }
};

class TnMoxDMImpXMLSituacaoRelac : public TnMoxDPRelacaoImpXMLBase {
 public:
  TnMoxDMImpXMLSituacaoRelac() : TnMoxDPRelacaoImpXMLBase(kSituacao) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    Acao(c, l, e, "Relacionamento Situação");
  }
};

// The exam's responsible is a contract of the company ("F<contract>") or a
// third party ("T<code>").
class TnMoxDMIMPXMLRespExameRelac : public TnMoxDPRelacaoImpXMLBase {
 public:
  TnMoxDMIMPXMLRespExameRelac() : TnMoxDPRelacaoImpXMLBase(kExames) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    Acao(c, l, e, "Relacionamento Exames");
  }

 protected:
  void ValidarCodigoFolha(int empresa, const std::string& xml, const std::string& folha) override {
    const std::string t = pl::UpperCase(folha);
    int codigo = 0;
    // The length test comes first so that the letter and the rest can be read. "F12" and "t7"
    // pass; "F", "X5" and "T0" are refused.
    if (t.size() < 2 || (t[0] != 'F' && t[0] != 'T') || !pl::TryStrToInt(t.substr(1), codigo) || codigo <= 0)
      throw pl::EnParam(tipo_.alias, "O responsável da relação de " + xml + " deve ser F<código do funcionário> ou "
                                     "T<código do terceiro>: " + folha + ".");
    const bool funcionario = t[0] == 'F';
    // A contract number is looked up within the active company, a third party by its code alone.
    auto ds = funcionario
                  ? pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                    pl::Variant(Valores{empresa, codigo}))
                  : pl::ExecutarSQL("SELECT COUNT(*) FROM TERCEIRO WHERE CODIGOTERC = :C", pl::Variant(codigo));
    if (ds->Fields(0)->AsInteger() == 0)
      throw pl::EnParam(tipo_.alias, std::string(funcionario ? "O funcionário " : "O terceiro ") +
                                         std::to_string(codigo) + " da relação de " + xml + " não está cadastrado.");
  }
  // Reads the letter and number again in the same way as ValidarCodigoFolha, so a change to the
  // accepted format must be made in both.
  void Gravar(int empresa, const std::string& chave, const std::string& folha) override {
    const std::string t = pl::UpperCase(folha);
    const int codigo = std::stoi(t.substr(1));
    const bool funcionario = t[0] == 'F';
    // "F12" stores 1, 12 and NULL; "T7" stores 2, NULL and 7. Writing NULL to the unused column
    // clears the earlier link when a responsible changes from one type to the other.
    pl::ExecutarSQLDireto("UPDATE IMPXMLRESPEXAMERELAC SET RESPONSAVEL = :R, CODIGOFUNCCONTRRESP = :F, CODIGOTERC = :T "
                          "WHERE CODIGOEMPRESA = :E AND CPFRESP = :K",
                          pl::Variant(Valores{funcionario ? 1 : 2, funcionario ? pl::Variant(codigo) : pl::Variant::Null(),
                                              funcionario ? pl::Variant::Null() : pl::Variant(codigo), empresa, chave}));
  }
};

class TnMoxDPRelacaoRubricaImpXML : public TnMoxDPRelacaoImpXMLBase {
 public:
  TnMoxDPRelacaoRubricaImpXML() : TnMoxDPRelacaoImpXMLBase(kRubrica) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    Acao(c, l, e, "Relacionamento Rubrica");
  }
};

class TnMoxDMImpXMLCausaDemissaoRelac : public TnMoxDPRelacaoImpXMLBase {
 public:
  TnMoxDMImpXMLCausaDemissaoRelac() : TnMoxDPRelacaoImpXMLBase(kDesligamentos) {}
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    Acao(c, l, e, "Relacionamento Desligamentos");
  }

 protected:
  // Runs on each execution, before the typed pairs, so a pair given by the clerk overrides the
  // cause chosen automatically for the same motive.
  void AntesRelacionar(int empresa) override { RelacionarCausasDemissaoAutomaticamente(empresa); }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMImpXMLEscalaRelac);
PL_REGISTER_CLASS(staffdesk::TnMoxDMImpXMLSindicatoRelac);
PL_REGISTER_CLASS(staffdesk::TnMoxDMImpXMLSituacaoRelac);
PL_REGISTER_CLASS(staffdesk::TnMoxDMIMPXMLRespExameRelac);
PL_REGISTER_CLASS(staffdesk::TnMoxDPRelacaoRubricaImpXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDMImpXMLCausaDemissaoRelac);
