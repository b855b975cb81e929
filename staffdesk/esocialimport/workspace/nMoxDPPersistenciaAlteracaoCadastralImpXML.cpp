// Persistence of the staged S-2205 registration changes into the person
// records: the active company's staged changes (one grid row per contract of
// the person), the oldest change of each worker preselected, and each ticked
// change stored in its own transaction into every person of that CPF, with
// the eSocial transaction of its imported receipt.
#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// A whole number or the conversion error of the field.
long long InteiroObrigatorio(const std::string& texto, const char* campo) {
  // Trims first, then accepts digits alone: "007" gives 7, while an empty text, a sign, "S/N" or
  // more than 18 digits throws. The limit keeps std::stoll from overflowing, since a long long
  // holds any 18-digit number.
  const std::string t = pl::Trim(texto);
  bool ok = !t.empty() && t.size() <= 18;
  for (char c : t) ok = ok && c >= '0' && c <= '9';
  if (!ok) throw pl::Exception("\"" + t + "\" não é um valor inteiro válido para " + campo + ".");
  return std::stoll(t);
}

// Anything but "S", a blank included, becomes "0", so a flag left empty in the change overwrites
// the person's value instead of keeping it.
std::string Flag(const std::string& s) { return pl::Trim(s) == "S" ? "1" : "0"; }

// FUNCPESSOA column on the left, grid field on the right. The order inside a pair matters where
// the names differ: DEFREABILITADO is filled from REABREADAP and DEFCOTA from INFOCOTA.
const char* kFlags[][2] = {{"DEFFISICA", "DEFFISICA"},       {"DEFVISUAL", "DEFVISUAL"},
                           {"DEFAUDITIVA", "DEFAUDITIVA"},   {"DEFMENTAL", "DEFMENTAL"},
                           {"DEFINTELECTUAL", "DEFINTELECTUAL"}, {"DEFREABILITADO", "REABREADAP"},
                           {"DEFCOTA", "INFOCOTA"}};

}  // namespace

// CarregarLinhas fills linhas_ and gives each row its status; GravarLinha then works on the
// current row, and AtualizarPessoa reads that same row again for each person, so nothing in
// between may move the dataset. Persons are found by CPF alone, staged records by company, CPF and
// change date.
class TnMoxDPPersistenciaAlteracaoCadastralImpXML : public TnMoxDPPersistenciaQuadroImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    NovaAcao(c, l, e, "Persistência Escala");
  }

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetAltCadastral"; }
  void DefinirCampos() override {
    // CarregarLinhas copies query columns by name, so each column its SELECT returns, except
    // STATUSFUNCPESSOA, needs a field of the same name here.
    AdicionarCampos({{"SELECIONADO", pl::ftSmallint, 0}, {"CODIGOEMPRESA", pl::ftSmallint, 0},
                     {"NOMEESTAB", pl::ftString, 100},    {"CODIGOFUNCCONTR", pl::ftInteger, 0},
                     {"NOMEFUNC", pl::ftString, 100},     {"CPFTRAB", pl::ftString, 11},
                     {"DTALTERACAO", pl::ftDate, 0},      {"NMTRAB", pl::ftString, 70},
                     {"NMSOC", pl::ftString, 70},         {"SEXO", pl::ftString, 1},
                     {"RACACOR", pl::ftSmallint, 0},      {"ESTCIV", pl::ftSmallint, 0},
                     {"GRAUINSTR", pl::ftString, 2},      {"FONEPRINC", pl::ftString, 13},
                     {"EMAILPRINC", pl::ftString, 60},    {"TPLOGRAD", pl::ftString, 4},
                     {"DSCLOGRAD", pl::ftString, 100},    {"NRLOGRAD", pl::ftString, 10},
                     {"BAIRRO", pl::ftString, 90},        {"CEP", pl::ftString, 8},
                     {"CODMUNIC", pl::ftInteger, 0},      {"UF", pl::ftString, 2},
                     {"DEFFISICA", pl::ftString, 1},      {"DEFVISUAL", pl::ftString, 1},
                     {"DEFAUDITIVA", pl::ftString, 1},    {"DEFMENTAL", pl::ftString, 1},
                     {"DEFINTELECTUAL", pl::ftString, 1}, {"REABREADAP", pl::ftString, 1},
                     {"INFOCOTA", pl::ftString, 1},       {"STATUS", pl::ftInteger, 0},
                     {"ESOCIALVERSAO", pl::ftSmallint, 0}, {"NRRECIBO", pl::ftString, 60},
                     {"SELECAO", pl::ftBoolean, 0}});
  }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA"; }
  // The contract is part of the key because the load query joins FUNCCONTRATO: a worker with
  // contracts 10 and 11 gives two rows with equal company, CPF and date.
  const char* ChaveGrade() const override { return "CODIGOEMPRESA;CPFTRAB;DTALTERACAO;CODIGOFUNCCONTR"; }
  void AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual&) override {
    g.Caption = "Persistir Escala";
    ColorirStatus(g);
    // Three address columns are left out of the read-only list. A number such as "S/N" in NRLOGRAD
    // has to become digits before the row can be stored, because AtualizarPessoa refuses it.
    g.SetColunasReadOnly(ColunasMenos({"TPLOGRAD", "DSCLOGRAD", "NRLOGRAD"}));
    Rotular({{"CODIGOEMPRESA", "Código Empresa"},
             {"NOMEESTAB", "Razão Social"},
             {"NOMEFUNC", "Funcionário"},
             {"CPFTRAB", "CPF Trabalhador"},
             {"DTALTERACAO", "Data Alteração"},
             {"NMTRAB", "Nome Trabalhador"},
             {"NMSOC", "Nome Social"},
             {"SEXO", "Sexo "},
             {"RACACOR", "Raça/cor"},
             {"ESTCIV", "Estado civil"},
             {"GRAUINSTR", "Grau de Instrução"},
             {"FONEPRINC", "Telefone Principal"},
             {"EMAILPRINC", "Email Principal"},
             {"TPLOGRAD", "Tipo Logradouro"},
             {"DSCLOGRAD", "Descrição Logradouro"},
             {"NRLOGRAD", "Número Logradouro"},
             {"BAIRRO", "Bairro"},
             {"CEP", "Cep"},
             {"CODMUNIC", "Código Município "},
             {"DEFFISICA", "Deficiência Física"},
             {"DEFVISUAL", "Deficiência Visual"},
             {"DEFAUDITIVA", "Deficiência Auditiva"},
             {"DEFMENTAL", "Deficiência Mental"},
             {"DEFINTELECTUAL", "Deficiência Intelectual"},
             {"REABREADAP", "Reabilitado/Readaptado"},
             {"INFOCOTA", "Cota"}});
    NomearStatus(g, "Pendente", "Não Importar - Registro Duplicado");
  }
  std::string TextoConfirmacao() const override {
    return "Existem históricos de alteração de dados cadastrais com data superior ao registro selecionado. Deseja "
           "prosseguir com a gravação?";
  }
  const char* TabelaOrigem() const override { return "IMPXMLALTCADASTRAL"; }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2205; }
  bool GravarDadosTransacao(std::int64_t codigo) override {
    return TnMoxSqleSocialTransacaoS2205().Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR")) == 1;
  }

  // Updates every person under the CPF, then marks the staged record and, if configured, links it
  // to its transaction. A conversion error in AtualizarPessoa leaves as an exception, so neither
  // UPDATE below runs.
  bool GravarLinha() override {
    const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
    const std::string cpf = pl::FormatarInscrFederal(0, Texto("CPFTRAB"));
    auto pessoas = pl::ExecutarSQL("SELECT CODIGOFUNCPESSOA FROM FUNCPESSOA WHERE CPFFUNC = :C", pl::Variant(cpf));
    if (pessoas->Eof()) {
      // Nothing to store: the row stays as it was, and the clerk is told.
      Avisos().AddAviso("Nenhum funcionário cadastrado com o CPF " + cpf + ": a alteração cadastral de " +
                            pl::FormatDateTime("dd/mm/yyyy", linhas_.FieldByName("DTALTERACAO")->AsDateTime()) +
                            " não foi gravada.",
                        empresa, contrato);
      return false;
    }
    for (; !pessoas->Eof(); pessoas->Next()) AtualizarPessoa(pessoas->Fields(0)->AsInteger());
    // No contract in this key: the grid rows of one change under several contracts point to the
    // same staged record, so storing one of them marks it for all. The mark waits until the loop
    // has updated every person.
    const Valores chave{empresa, Texto("CPFTRAB"), linhas_.FieldByName("DTALTERACAO")->AsVariant()};
    pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRAL SET STATUSFUNCPESSOA = 4 WHERE CODIGOEMPRESA = :E AND CPFTRAB "
                          "= :C AND DTALTERACAO = :D",
                          pl::Variant(chave));
    // A transaction is made, and its code kept in the staged record, only with this setting on.
    // The code comes first in the list because :T precedes the key placeholders in the statement.
    if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao())
      pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRAL SET CODIGOTRANSACAO = :T WHERE CODIGOEMPRESA = :E AND "
                            "CPFTRAB = :C AND DTALTERACAO = :D",
                            pl::Variant(Valores{GravarTransacao(Texto("NRRECIBO")), chave[0], chave[1], chave[2]}));
    return true;
  }

  void CarregarLinhas() override {
    const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    // The inner joins decide which changes are listed: one drops out when its CPF has no person,
    // the person has no contract in the company, or the municipality does not match by state and
    // CODIGORAIS. CODMUNIC comes back as the CODIGOMUNIC of MUNICIPIO, the code AtualizarPessoa
    // later writes.
    auto ds = pl::ExecutarSQL(
        "SELECT AC.CODIGOEMPRESA, E.NOMEESTAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, AC.CPFTRAB, AC.DTALTERACAO, AC.NMTRAB, "
        "AC.NMSOC, AC.SEXO, AC.RACACOR, AC.ESTCIV, AC.GRAUINSTR, AC.FONEPRINC, AC.EMAILPRINC, AC.TPLOGRAD, "
        "AC.DSCLOGRAD, AC.NRLOGRAD, AC.BAIRRO, AC.CEP, M.CODIGOMUNIC AS CODMUNIC, AC.UF, AC.DEFFISICA, AC.DEFVISUAL, "
        "AC.DEFAUDITIVA, AC.DEFMENTAL, AC.DEFINTELECTUAL, AC.REABREADAP, AC.INFOCOTA, AC.STATUSFUNCPESSOA, "
        "AC.NRRECIBO, AC.ESOCIALVERSAO FROM IMPXMLALTCADASTRAL AC JOIN ESTAB E ON E.CODIGOEMPRESA = AC.CODIGOEMPRESA "
        "AND E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP ON CAST(REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', '') AS "
        "VARCHAR(14)) = AC.CPFTRAB JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND "
        "FC.CODIGOEMPRESA = AC.CODIGOEMPRESA JOIN MUNICIPIO M ON M.SIGLAESTADO = AC.UF AND M.CODIGORAIS = "
        "CAST(AC.CODMUNIC AS VARCHAR(7)) WHERE AC.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY AC.CPFTRAB, "
        "AC.DTALTERACAO, AC.STATUSFUNCPESSOA DESC, FC.CODIGOFUNCCONTR",
        pl::Variant(empresa));
    // Relies on the query's order by CPF and then date, which puts the oldest change of a CPF
    // first. With changes of 01/03 and 01/05, the first becomes spImportar and the second
    // spDuplicado; a second contract row of the 01/03 change is spDuplicado too.
    std::string cpfLembrado;
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = ds->Fields(i)->FieldName();
        if (n != "STATUSFUNCPESSOA") linhas_.FieldByName(n)->SetValue(ds->Fields(i)->AsVariant());
      }
      int status = spImportar;
      if (Texto("CPFTRAB") == cpfLembrado)
        status = spDuplicado;
      else
        cpfLembrado = Texto("CPFTRAB");
      PostarLinha(status, ds->FieldByName("STATUSFUNCPESSOA"));
    }
  }

  static int ContarHistorico(int pessoa) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P", pl::Variant(pessoa))
        ->Fields(0)
        ->AsInteger();
  }

  // Substituto: the person registration module in import mode (TnMoxDMFuncPessoa) — it stores the fields the
  // screen sets and queues the change in the person history (the values before, 3, and after, 2).
  static void GravarPessoa(int pessoa, const std::vector<std::pair<std::string, pl::Variant>>& campos) {
    // The SET list and the values grow together, so each placeholder number is the index of its
    // value: "NOMEFUNC = :P0, NOMESOCIAL = :P1", with the person's code last for :PPESSOA. Column
    // names become SQL text and must come from code, not from imported data; an empty list would
    // give an invalid statement.
    std::string sets;
    Valores v;
    for (const auto& [c, valor] : campos) {
      sets += (sets.empty() ? "" : ", ") + c + " = :P" + std::to_string(v.size());
      v.push_back(valor);
    }
    v.push_back(pessoa);
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET " + sets + " WHERE CODIGOFUNCPESSOA = :PPESSOA", pl::Variant(v));
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P",
                               pl::Variant(pessoa));
    const int seq = max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger();
    const pl::Variant agora = pl::Variant::FromDate(pl::Now());
    // With a highest SEQHISTORICO of 7, operation 3 is stored as 8 and operation 2 as 9; a person
    // without history gets 1 and 2. Both rows carry the one time read before the loop.
    for (int op : {3, 2})
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOAHS (CODIGOFUNCPESSOA, SEQHISTORICO, OPERACAO, DATAHORALCTO) VALUES "
                            "(:P, :S, :O, :H)",
                            pl::Variant(Valores{pessoa, seq + (op == 3 ? 1 : 2), op, agora}));
  }

  void AtualizarPessoa(int pessoa) {
    // Has to be counted before GravarPessoa adds its two history rows, or the comparison at the
    // end would find nothing to remove. If those rows are 8 and 9, the deletion takes 9 (operation
    // 2) first, then 8 (operation 3), and the older ones stay.
    const int antes = ContarHistorico(pessoa);
    auto tipo = pl::ExecutarSQL("SELECT CODIGOTIPOLOGR FROM TIPOLOGRADOURO WHERE SIGLA = :S",
                                pl::Variant(pl::Trim(Texto("TPLOGRAD"))));
    // A street type not found in the table gives 0, and CODIGOTIPOLOGR is then left out of the
    // update, so the person keeps the type already registered.
    const int codigoTipo = tipo->Eof() || tipo->Fields(0)->IsNull() ? 0 : tipo->Fields(0)->AsInteger();
    const pl::TnESocialTrabalhadorBaseDePara depara;
    // The conversions here and for the CEP all run before GravarPessoa. Since the values come from
    // the row and not from the person, a bad number fails at the first person of the CPF, with
    // none of them updated.
    std::vector<std::pair<std::string, pl::Variant>> campos{
        {"NOMEFUNC", pl::Variant(Texto("NMTRAB"))},
        {"NOMESOCIAL", pl::Variant(Texto("NMSOC"))},
        {"SEXO", pl::Variant(pl::Trim(Texto("SEXO")) == "M" ? 1 : 2)},
        {"RACACOR", pl::Variant(depara.RacaCorDeParaTovaris(Inteiro("RACACOR")))},
        {"ESTADOCIVIL", pl::Variant(depara.EstadoCivilDeParaTovaris(Inteiro("ESTCIV")))},
        {"GRAUINSTR", pl::Variant(InteiroOuZero(Texto("GRAUINSTR")))},
        {"ENDERECO", pl::Variant(Texto("DSCLOGRAD"))},
        {"NUMEROENDER", pl::Variant(std::to_string(InteiroObrigatorio(Texto("NRLOGRAD"), "o número do logradouro")))},
        {"BAIRRO", pl::Variant(Texto("BAIRRO"))},
        {"CODIGOMUNIC", pl::Variant(Inteiro("CODMUNIC"))},
        {"SIGLAESTADO", pl::Variant(Texto("UF"))},
        {"ENDERELETR", pl::Variant(Texto("EMAILPRINC"))}};
    if (codigoTipo > 0) campos.push_back({"CODIGOTIPOLOGR", pl::Variant(codigoTipo)});
    // The CEP as its digits, padded to eight, in the 99999-999 mask.
    std::string cep = std::to_string(InteiroObrigatorio(Texto("CEP"), "o CEP"));
    // The trip through a number drops leading zeros and the padding restores them: "01310100"
    // becomes 1310100, then "01310100", then "01310-100". The size test keeps the unsigned 8 -
    // size() from wrapping round.
    cep.insert(0, cep.size() < 8 ? 8 - cep.size() : 0, '0');
    campos.push_back({"CEP", pl::Variant(cep.substr(0, 5) + "-" + cep.substr(5))});
    for (const auto& f : kFlags) campos.push_back({f[0], pl::Variant(Flag(Texto(f[1])))});
    const std::string fone = Texto("FONEPRINC");
    campos.push_back({"DDDCELULAR", pl::Variant(fone.size() > 9 ? fone.substr(0, 3) : std::string())});
    campos.push_back({"NUMEROCELULAR", pl::Variant(fone.size() > 9 ? fone.substr(3, 13) : fone)});
    GravarPessoa(pessoa, campos);
    // The change came from eSocial: the history rows it queued go.
    if (ContarHistorico(pessoa) > antes)
      for (int op : {2, 3})
        pl::ExecutarSQLDireto("DELETE FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P AND SEQHISTORICO = (SELECT "
                              "MAX(SEQHISTORICO) FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P2 AND OPERACAO = " +
                                  std::to_string(op) + ")",
                              pl::Variant(Valores{pessoa, pessoa}));
  }

};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaAlteracaoCadastralImpXML);
