// Persistence of the dependants the staged S-2205 changes carry: each ticked
// dependant is inserted, or updated when one of the same CPF exists, on every
// contract of the worker in the company, in its own transaction, with the
// eSocial transaction of its imported receipt.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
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
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// Accepts digits only, so a sign, a decimal point or an empty text raises an error that names the
// field. "01" gives 1.
int InteiroObrigatorio(const std::string& texto, const char* campo) {
  const std::string t = pl::Trim(texto);
  // Nine digits at most keep std::stoi within range: 999999999 fits a 32-bit int, while ten digits
  // might not.
  bool ok = !t.empty() && t.size() <= 9;
  for (char c : t) ok = ok && c >= '0' && c <= '9';
  if (!ok) throw pl::Exception("\"" + t + "\" não é um valor inteiro válido para " + campo + ".");
  return std::stoi(t);
}

// These names are the same in the grid, in IMPXMLALTCADASTRALDEP and in DEPENDENTE, which is why
// one list can build the statements for both tables. A name added here must exist in all three.
constexpr const char* kRegistro[] = {"SIGLAESTADO", "CARTORIO",  "LIVROREG",         "FOLHALIVROREG",
                                     "NUMEROREG",   "MATRICULA", "NUMDECLARNASCVIVO"};

}  // namespace

// The grid shows a dependant once for each contract of the worker, but saving one row covers all
// those contracts. That is why CarregarLinhas marks the repeated rows as duplicates. GravarLinha
// finds the contracts, calls GravarDependente for each of them and then updates the staged
// dependant once.
class TnMoxDPPersistenciaAltCadastralDepImpXML : public TnMoxDPPersistenciaQuadroImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    NovaAcao(c, l, e, "Persistência Afastamento");
  }

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetAltCadastralDep"; }
  void DefinirCampos() override {
    AdicionarCampos({{"SELECIONADO", pl::ftSmallint, 0},   {"CODIGOEMPRESA", pl::ftSmallint, 0},
                     {"NOMEESTAB", pl::ftString, 100},      {"CODIGOFUNCCONTR", pl::ftInteger, 0},
                     {"NOMEFUNC", pl::ftString, 100},       {"CPFTRAB", pl::ftString, 11},
                     {"DTALTERACAO", pl::ftDate, 0},        {"TPDEP", pl::ftString, 2},
                     {"NMDEP", pl::ftString, 70},           {"DTNASCTO", pl::ftDate, 0},
                     {"SEXODEP", pl::ftString, 1},          {"CPFDEP", pl::ftString, 11},
                     {"DEPIRRF", pl::ftString, 1},          {"DEPSF", pl::ftString, 1},
                     {"INCTRAB", pl::ftString, 1},          {"SIGLAESTADO", pl::ftString, 2},
                     {"NACIONALIDADE", pl::ftString, 60},   {"CODIGOMUNIC", pl::ftInteger, 0},
                     {"CARTORIO", pl::ftString, 60},        {"LIVROREG", pl::ftString, 20},
                     {"FOLHALIVROREG", pl::ftString, 20},   {"NUMEROREG", pl::ftString, 20},
                     {"ENTREGACERT", pl::ftDate, 0},        {"MATRICULA", pl::ftString, 40},
                     {"NUMDECLARNASCVIVO", pl::ftString, 20}, {"STATUS", pl::ftInteger, 0},
                     {"ESOCIALVERSAO", pl::ftSmallint, 0},  {"NRRECIBO", pl::ftString, 60},
                     {"SELECAO", pl::ftBoolean, 0}});
  }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA"; }
  // The contract belongs to the key because the same staged dependant appears under each contract
  // of the worker; without it those rows could not be told apart.
  const char* ChaveGrade() const override { return "CODIGOEMPRESA;CPFTRAB;DTALTERACAO;TPDEP;NMDEP;CODIGOFUNCCONTR"; }
  void AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual&) override {
    g.Caption = "Persistir Afastamento";
    ColorirStatus(g);
    g.SetColunasReadOnly(ColunasMenos({}));
    Rotular({{"SELECIONADO", "Selecionado"},
             {"CODIGOEMPRESA", "Empresa"},
             {"NOMEESTAB", "Razão Social"},
             {"NOMEFUNC", "Funcionário"},
             {"CPFTRAB", "CPF Trabalhador"},
             {"DTALTERACAO", "Data Alteração"},
             {"TPDEP", "Tipo Dependente"},
             {"NMDEP", "Nome Dependente"},
             {"DTNASCTO", "Data Nascimento"},
             {"SEXODEP", "Sexo"},
             {"CPFDEP", "CPF Dependente"},
             {"DEPIRRF", "Depentente IRRF"},
             {"DEPSF", "Dependente Salário-Família"},
             {"INCTRAB", " Incapacidade física ou mental"},
             {"SIGLAESTADO", "UF"},
             {"NACIONALIDADE", "Nacionalidade"},
             {"CODIGOMUNIC", "Código Município"},
             {"CARTORIO", "Cartório"},
             {"LIVROREG", "Livro Registro"},
             {"FOLHALIVROREG", "Folha Livro Registro"},
             {"NUMEROREG", "Número Registro"},
             {"ENTREGACERT", "Entrega Certidão"},
             {"MATRICULA", "Matrícula"},
             {"NUMDECLARNASCVIVO", "Número  Declaração de Nascido Vivo"}});
    NomearStatus(g, "Pendente", "Não Importar - Registro Duplicado");
  }
  std::string TextoConfirmacao() const override {
    return "Existem históricos de alteração de dados cadastrais de dependentes com data superior ao registro "
           "selecionado. Deseja prosseguir com a gravação?";
  }
  // Names the table of the registration change, not IMPXMLALTCADASTRALDEP, which CarregarLinhas
  // reads and where GravarLinha keeps the dependant's status and transaction.
  const char* TabelaOrigem() const override { return "IMPXMLALTCADASTRAL"; }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2205; }
  bool GravarDadosTransacao(std::int64_t codigo) override {
    // Only a result of exactly 1 from Salvar counts as success. The contract is the one of the
    // ticked row, even though the dependant is stored on the worker's other contracts too.
    return TnMoxSqleSocialTransacaoS2205().Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR")) == 1;
  }

  bool GravarLinha() override {
    const int empresa = Inteiro("CODIGOEMPRESA");
    // The staged CPF is bare digits while FUNCPESSOA holds it punctuated, so 12345678909 has to
    // become 123.456.789-09 or the query below finds no contract.
    const std::string cpf = pl::FormatarInscrFederal(0, Texto("CPFTRAB"));
    auto contratos = pl::ExecutarSQL(
        "SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
        "FC.CODIGOFUNCPESSOA WHERE FP.CPFFUNC = :PCPFFUNC AND FC.CODIGOEMPRESA = :E ORDER BY FC.CODIGOFUNCCONTR",
        pl::Variant(Valores{cpf, empresa}));
    if (contratos->Eof()) {
      // Nothing to store: the row stays as it was, and the clerk is told.
      Avisos().AddAviso("Nenhum contrato do funcionário de CPF " + cpf + " na empresa: o dependente " +
                            Texto("NMDEP") + " não foi gravado.",
                        empresa, Inteiro("CODIGOFUNCCONTR"));
      return false;
    }
    // Converted before the loop, so an invalid dependant type stops the row before the first
    // contract is touched.
    const int parentesco = InteiroObrigatorio(Texto("TPDEP"), "o tipo de dependente");
    for (; !contratos->Eof(); contratos->Next()) {
      const int contrato = contratos->Fields(0)->AsInteger();
      // Must be read before GravarDependente queues its change: the deletion below takes this
      // number as its limit, so history that was already waiting for the contract is kept.
      const std::int64_t antes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("DEPENDENTEHS", empresa, contrato);
      GravarDependente(empresa, contrato, parentesco);
      // The dependant came from eSocial: the history rows it queued go.
      TnMoxNaoPeriodicosUtil::ExcluirHistorico("DEPENDENTEHS", empresa, contrato, antes);
    }
    const pl::TField* entrega = linhas_.FieldByName("ENTREGACERT");
    // The staged row is found by worker, change date and the dependant's type, name and birth
    // date, because the table's rows have no contract. The order must follow the parameters in the
    // text below, and both updates reuse the pair.
    const Valores chave{empresa, Texto("CPFTRAB"), linhas_.FieldByName("DTALTERACAO")->AsVariant(),
                        Texto("TPDEP"), Texto("NMDEP"), linhas_.FieldByName("DTNASCTO")->AsVariant()};
    const std::string onde =
        " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND DTALTERACAO = :D AND TPDEP = :T AND NMDEP = :N AND "
        "DTNASCTO = :DN";
    Valores v;
    std::string sets = "STATUSDEPENDENTE = 4";
    for (const char* c : kRegistro) {
      // The parameter number is the size of the list before the value is added, so the first
      // column gets :P0 and the seventh :P6.
      sets += std::string(", ") + c + " = :P" + std::to_string(v.size());
      v.push_back(linhas_.FieldByName(c)->AsVariant());
    }
    sets += ", NACIONALIDADE = :PNAC, CODIGOMUNIC = :PMUN";
    v.push_back(linhas_.FieldByName("NACIONALIDADE")->AsVariant());
    v.push_back(linhas_.FieldByName("CODIGOMUNIC")->AsVariant());
    // CarregarLinhas fills an empty delivery date with the admission date, so that default is also
    // what goes back to the staged row. A date cleared since then is left out and the stored one
    // stays.
    if (!entrega->IsNull() && entrega->AsDateTime() > 0) {
      sets += ", ENTREGACERT = :PENT";
      v.push_back(pl::Variant::FromDate(entrega->AsDateTime()));
    }
    // The key values go after the SET values because the WHERE text comes last in the statement.
    v.insert(v.end(), chave.begin(), chave.end());
    pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRALDEP SET " + sets + onde, pl::Variant(v));
    if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
      // The transaction is recorded only after the dependant and the staged status are written.
      // Its code leads the list, as :PCOD stands before the key in this statement.
      Valores vt{GravarTransacao(Texto("NRRECIBO"))};
      vt.insert(vt.end(), chave.begin(), chave.end());
      pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRALDEP SET CODIGOTRANSACAO = :PCOD" + onde, pl::Variant(vt));
    }
    return true;
  }

  // The worker is found by CPF, stripped of dots and dash to match the staged digits, and the join
  // to the contracts repeats a dependant for each contract in the active company. DATAADM is
  // selected only as the default for the certificate's delivery date.
  void CarregarLinhas() override {
    const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    auto ds = pl::ExecutarSQL(
        "SELECT AC.CODIGOEMPRESA, E.NOMEESTAB, FC.CODIGOFUNCCONTR, FC.DATAADM, FP.NOMEFUNC, AC.CPFTRAB, "
        "AC.DTALTERACAO, AC.TPDEP, AC.NMDEP, AC.DTNASCTO, AC.SEXODEP, AC.CPFDEP, AC.DEPIRRF, AC.DEPSF, AC.INCTRAB, "
        "AC.SIGLAESTADO, AC.NACIONALIDADE, AC.CODIGOMUNIC, AC.CARTORIO, AC.LIVROREG, AC.FOLHALIVROREG, "
        "AC.NUMEROREG, AC.ENTREGACERT, AC.MATRICULA, AC.NUMDECLARNASCVIVO, AC.STATUSDEPENDENTE, AC.NRRECIBO, "
        "AC.ESOCIALVERSAO FROM IMPXMLALTCADASTRALDEP AC JOIN ESTAB E ON E.CODIGOEMPRESA = AC.CODIGOEMPRESA AND "
        "E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP ON CAST(REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', '') AS "
        "VARCHAR(14)) = AC.CPFTRAB JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND "
        "FC.CODIGOEMPRESA = AC.CODIGOEMPRESA WHERE AC.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY AC.CPFTRAB, AC.NMDEP, "
        "AC.DTALTERACAO, FC.CODIGOFUNCCONTR",
        pl::Variant(empresa));
    std::string lembrado;
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = ds->Fields(i)->FieldName();
        // STATUSDEPENDENTE and DATAADM have no field in the grid, and ENTREGACERT is set below
        // with its default, so these three stay out of the copy by name.
        if (n != "STATUSDEPENDENTE" && n != "DATAADM" && n != "ENTREGACERT")
          linhas_.FieldByName(n)->SetValue(ds->Fields(i)->AsVariant());
      }
      // Without a delivery date the certificate counts as delivered at admission.
      const pl::TField* entrega = ds->FieldByName("ENTREGACERT");
      linhas_.FieldByName("ENTREGACERT")
          ->SetValue(!entrega->IsNull() && entrega->AsDateTime() > 0 ? entrega->AsVariant()
                                                                      : ds->FieldByName("DATAADM")->AsVariant());
      // Contract and change date are not part of this key, so a dependant met again under another
      // contract or in another change counts as the same one. With contracts 10 and 11, the row of
      // 10 gets spImportar and that of 11 spDuplicado, yet saving the first stores the dependant
      // on both.
      const std::string chave = Texto("CPFTRAB") + "|" + Texto("TPDEP") + "|" + Texto("NMDEP") + "|" +
                                std::to_string(linhas_.FieldByName("DTNASCTO")->AsDateTime());
      int status = spImportar;
      // Only the last importable row is compared, so the test leans on the query's order, which
      // brings a worker's rows for the same dependant name together.
      if (chave == lembrado)
        status = spDuplicado;
      else
        lembrado = chave;
      PostarLinha(status, ds->FieldByName("STATUSDEPENDENTE"));
    }
  }

  // Substituto: the dependant registration module in import mode (TnMoxDMDependente) — it stores the fields
  // the screen sets and queues the change in the dependant history (1 inclusion, 2 change).
  void GravarDependente(int empresa, int contrato, int tipoDependente) {
    // An empty CPF stays empty instead of being passed to the formatter. Otherwise it takes the
    // punctuated form, which is used both for the search and for the stored value.
    const std::string cpfDep = Texto("CPFDEP").empty() ? std::string() : pl::FormatarInscrFederal(0, Texto("CPFDEP"));
    auto existente = pl::ExecutarSQL("SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND "
                                     "CODIGOFUNCCONTR = :F AND CPFDEPEND = :C",
                                     pl::Variant(Valores{empresa, contrato, cpfDep}));
    // Decides the whole path below: insert or update, a new code or the existing one, and
    // operation 1 or 2 in the history.
    const bool novo = existente->Eof();
    int codigo;
    if (novo) {
      // Dependants are numbered within the contract: the first one gets 1, and after a highest
      // code of 3 the next is 4.
      auto max = pl::ExecutarSQL("SELECT MAX(CODIGODEPEND) FROM DEPENDENTE WHERE CODIGOFUNCCONTR = :F",
                                 pl::Variant(contrato));
      codigo = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    } else {
      codigo = existente->Fields(0)->AsInteger();
    }
    const std::string sexo = pl::Trim(Texto("SEXODEP"));
    const pl::TField* entrega = linhas_.FieldByName("ENTREGACERT");
    // One list feeds both the insert and the update, so the two write the same columns, fixed
    // values included. The flags turn into age limits: "S" in DEPSF gives 14 and in DEPIRRF 21,
    // anything else 0. Sex becomes 1 for "M", 2 for "F" and 0 for other text.
    std::vector<std::pair<std::string, pl::Variant>> campos{
        {"CPFDEPEND", pl::Variant(cpfDep)},
        {"NOMEDEPEND", pl::Variant(Texto("NMDEP"))},
        {"DATANASC", linhas_.FieldByName("DTNASCTO")->AsVariant()},
        {"PARENTESCO", pl::Variant(pl::TneSocialUtil::PegarParentescoXML(tipoDependente))},
        {"SEXO", pl::Variant(sexo == "M" ? 1 : sexo == "F" ? 2 : 0)},
        {"GRAUINSTR", pl::Variant(0)},
        {"ESTADOCIVIL", pl::Variant(0)},
        {"IDADELIMSALFAM", pl::Variant(pl::Trim(Texto("DEPSF")) == "S" ? 14 : 0)},
        {"FORMACONTROLEIR", pl::Variant(1)},
        {"INCAPAZTRABALHAR", pl::Variant(std::string(pl::Trim(Texto("INCTRAB")) == "S" ? "1" : "0"))},
        {"IDADELIMIR", pl::Variant(pl::Trim(Texto("DEPIRRF")) == "S" ? 21 : 0)},
        {"NACIONALIDADE", pl::Variant(InteiroOuZero(Texto("NACIONALIDADE")))},
        {"CODIGOMUNIC", pl::Variant(Inteiro("CODIGOMUNIC"))},
        {"FUMANTE", pl::Variant(std::string("0"))},
        {"CONSOMEALCOOL", pl::Variant(std::string("0"))},
        {"IDADEMINCRECHE", pl::Variant(0)}};
    for (const char* c : kRegistro) campos.push_back({c, pl::Variant(Texto(c))});
    if (!entrega->IsNull() && entrega->AsDateTime() > 0)
      campos.push_back({"ENTREGACERT", pl::Variant::FromDate(entrega->AsDateTime())});
    Valores v;
    if (novo) {
      std::string cols = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND", pars = ":E, :F, :D";
      // The three key values come first, so the parameters made in the loop start at :P3, which
      // belongs to CPFDEPEND.
      v = {empresa, contrato, codigo};
      for (const auto& [c, valor] : campos) {
        cols += ", " + c;
        pars += ", :P" + std::to_string(v.size());
        v.push_back(valor);
      }
      pl::ExecutarSQLDireto("INSERT INTO DEPENDENTE (" + cols + ") VALUES (" + pars + ")", pl::Variant(v));
    } else {
      std::string sets;
      for (const auto& [c, valor] : campos) {
        // Here the list starts empty, so numbering begins at :P0, and the comma is left out before
        // the first column only.
        sets += (sets.empty() ? "" : ", ") + c + " = :P" + std::to_string(v.size());
        v.push_back(valor);
      }
      // The key is added after the loop, as its parameters stand in the WHERE clause at the end of
      // the text.
      v.insert(v.end(), {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(codigo)});
      pl::ExecutarSQLDireto("UPDATE DEPENDENTE SET " + sets +
                                " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGODEPEND = :D",
                            pl::Variant(v));
    }
    // The history is numbered across the company, so the contract is not in the condition. It is
    // read again for each contract because the previous one may have changed it: if the highest is
    // 80, this row becomes 81, and once GravarLinha has deleted it the next contract gets 81
    // again.
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM DEPENDENTEHS WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    const int seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    pl::ExecutarSQLDireto("INSERT INTO DEPENDENTEHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, CODIGODEPEND, "
                          "OPERACAO, DATAHORALCTO) VALUES (:E, :S, :F, :D, :O, :H)",
                          pl::Variant(Valores{empresa, seq, contrato, codigo, novo ? 1 : 2,
                                              pl::Variant::FromDate(pl::Now())}));
  }

};

}  // namespace staffdesk

// The class is declared in this source file and not in a header, so other code can't name it and
// has to reach it through this registration.
PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaAltCadastralDepImpXML);
