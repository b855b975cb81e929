// Persistence of the staged S-2220 occupational exams: one payroll exam per
// ticked row with its complementary exams, the examining doctor added to the
// clinical staff when missing, and the S-2220/S-2221 transaction of its
// imported receipt, each row in its own transaction.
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
#include "platform/ledger/eSocialSST.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasCatImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// A null field counts as 0, which GravarComplementares treats as not given: an INDRESULT of 0 is
// stored as a null result.
int InteiroDe(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

// The staged exams of both roads to the contract (category, or the
// registration when the category is 0), with the related responsible.
std::string SelectExames(const char* contrato, const char* condicao) {
  // contrato is the JOIN that brings in FC and condicao closes the WHERE; both become SQL text, so
  // pass only literals. Persons match on the first nine characters of the CPF without its dots:
  // "123.456.789-09" and "12345678909" both reduce to "123456789". The LEFT JOINs keep an exam
  // whose responsible has no relation yet, with those columns null.
  return std::string(
             "SELECT EX.CODIGOEMPRESA, E.NOMEESTAB, EX.CPFTRAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, EX.INDRETIF, "
             "EX.TPEXAMEOCUP, EX.DTASO, EX.RESASO, EX.NMMED, EX.NRCRM, EX.UFCRM, EX.CPFRESP, RE.RESPONSAVEL, "
             "RE.CODIGOFUNCCONTRRESP, RE.CODIGOTERC, CASE WHEN RE.RESPONSAVEL = 2 THEN TR.NOMETERC ELSE FPR.NOMEFUNC "
             "END AS NMRESP, CASE WHEN RE.RESPONSAVEL = 2 THEN TR.NUMEROREGIST ELSE FPR.NUMEROREGIST END AS "
             "NUMEROREGIST, EX.UFCRMRESP, EX.STATUSFUNCEXAMEMED, EX.NRRECIBO, EX.ESOCIALVERSAO FROM IMPXMLEXAMES EX "
             "JOIN ESTAB E ON E.CODIGOEMPRESA = EX.CODIGOEMPRESA AND E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP ON "
             "SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = SUBSTRING(REPLACE(EX.CPFTRAB, '.', '') FROM 1 FOR "
             "9) ") +
         contrato +
         " LEFT JOIN IMPXMLRESPEXAMERELAC RE ON RE.CPFRESP = EX.CPFRESP AND RE.CODIGOEMPRESA = EX.CODIGOEMPRESA LEFT "
         "JOIN FUNCCONTRATO FCR ON FCR.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTRRESP AND FCR.CODIGOEMPRESA = "
         "RE.CODIGOEMPRESA LEFT JOIN FUNCPESSOA FPR ON FPR.CODIGOFUNCPESSOA = FCR.CODIGOFUNCPESSOA LEFT JOIN "
         "TERCEIROBANCO TB ON TB.CODIGOTERC = RE.CODIGOTERC AND TB.CODIGOEMPRESA = RE.CODIGOEMPRESA LEFT JOIN TERCEIRO "
         "TR ON TR.CODIGOTERC = TB.CODIGOTERC WHERE EX.CODIGOEMPRESA = :E AND " +
         condicao;
}

}  // namespace

// Turns a staged exam into a FUNCEXAMEMED row and its complementary rows, which share company,
// contract, exam code and ASO date. GravarLinha resolves the exam code once into exame_ and passes
// it to the writers; GravarDadosTransacao reads the same member, so the exam row and the
// transaction name the same exam.
class TnMoxDPPersistenciaExamesImpXML : public TnMoxDPPersistenciaQuadroImpXML {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    NovaAcao(c, l, e, "Persistência Escala");
  }

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetExames"; }
  void DefinirCampos() override {
    // NRCRMRESP is the one field filled from a query column of another name, NUMEROREGIST;
    // CarregarLinhas renames it while copying. The other columns of the SELECT, save
    // STATUSFUNCEXAMEMED, are copied by name and need a matching field here.
    AdicionarCampos({{"SELECIONADO", pl::ftSmallint, 0},     {"CODIGOEMPRESA", pl::ftSmallint, 0},
                     {"NOMEESTAB", pl::ftString, 100},        {"CPFTRAB", pl::ftString, 14},
                     {"CODIGOFUNCCONTR", pl::ftInteger, 0},   {"NOMEFUNC", pl::ftString, 100},
                     {"INDRETIF", pl::ftSmallint, 0},         {"TPEXAMEOCUP", pl::ftSmallint, 0},
                     {"DTASO", pl::ftDate, 0},                {"RESASO", pl::ftSmallint, 0},
                     {"NMMED", pl::ftString, 70},             {"NRCRM", pl::ftString, 10},
                     {"UFCRM", pl::ftString, 2},              {"CPFRESP", pl::ftString, 11},
                     {"RESPONSAVEL", pl::ftInteger, 0},       {"CODIGOFUNCCONTRRESP", pl::ftInteger, 0},
                     {"CODIGOTERC", pl::ftInteger, 0},        {"NMRESP", pl::ftString, 100},
                     {"NRCRMRESP", pl::ftString, 20},         {"UFCRMRESP", pl::ftString, 2},
                     {"STATUS", pl::ftInteger, 0},            {"ESOCIALVERSAO", pl::ftSmallint, 0},
                     {"NRRECIBO", pl::ftString, 60},          {"SELECAO", pl::ftBoolean, 0}});
  }
  const char* IndiceCampos() const override { return "CODIGOEMPRESA"; }
  const char* ChaveGrade() const override { return "CODIGOEMPRESA;CPFTRAB;TPEXAMEOCUP;DTASO;CODIGOFUNCCONTR"; }
  void AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual&) override {
    g.Caption = "Persistir Exames";
    ColorirStatus(g);
    // No exceptions are passed, so no column is left open for editing.
    g.SetColunasReadOnly(ColunasMenos({}));
    Rotular({{"SELECIONADO", ""},
             {"CODIGOEMPRESA", "Codigo Empresa"},
             {"NOMEESTAB", "Razão Social"},
             {"CPFTRAB", "CPF Trabalhador"},
             {"CODIGOFUNCCONTR", "Código Funcionário"},
             {"NOMEFUNC", "Nome Funcionário"},
             {"INDRETIF", "Identificação Retificação"},
             {"TPEXAMEOCUP", "Tipo Exame"},
             {"DTASO", "Data Emissão ASO"},
             {"RESASO", "Resultado ASO"},
             {"NMMED", "Nome Médico"},
             {"NRCRM", "Inscrição Médico"},
             {"UFCRM", "UF CRM"},
             {"CPFRESP", "CPF Responsável"},
             {"RESPONSAVEL", "Responsável"},
             {"CODIGOFUNCCONTRRESP", "Código Funcionário Responsável"},
             {"CODIGOTERC", "Código Terceiro"},
             {"NMRESP", "Nome Responsável"},
             {"NRCRMRESP", "Inscrição Responsável"},
             {"UFCRMRESP", "UF CRM Responsável"}});
    NomearStatus(g, "Responsável Não Relacionado", "Não Importar - Exame Duplicado");
  }
  std::string TextoConfirmacao() const override {
    return "Existem históricos de alteração de dados cadastrais com data superior ao registro selecionado. Deseja "
           "prosseguir com a gravação?";
  }
  std::string TextoFalha(const std::exception& e) const override {
    return std::string("Ocorreram problemas ao persistir os dados ") + e.what();
  }
  const char* TabelaOrigem() const override { return "IMPXMLEXAMES"; }
  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS2220; }
  bool GravarDadosTransacao(std::int64_t codigo) override {
    // exame_ must already belong to the current row: GravarLinha sets it before calling
    // GravarTransacao. Only a result of 1 from Salvar counts as success.
    return TnMoxSqleSocialTransacaoS2220eS2221(exame_).Salvar(Inteiro("CODIGOEMPRESA"), codigo,
                                                               Inteiro("CODIGOFUNCCONTR"), exame_,
                                                               linhas_.FieldByName("DTASO")->AsDateTime()) == 1;
  }

  bool GravarLinha() override {
    const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
    // Read before GravarExame queues its history row. ExcluirHistorico receives this mark at the
    // end; taken any later, it would already include the new row and no longer separate it from
    // the earlier ones.
    const std::int64_t antes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("FUNCEXAMEMEDHS", empresa, contrato);
    const int tipo = pl::TnMoxeSocialexMedOcupDePara().TipoExameMedDeParaTovaris(Inteiro("TPEXAMEOCUP"));
    // Several exams may share one type; the ORDER BY makes the choice repeatable by putting the
    // lowest code first, so with codes 12 and 30 the row is stored under 12.
    auto ex = pl::ExecutarSQL("SELECT CODIGOEXAMEMED FROM EXAMEMEDICO WHERE TIPOEXAMEMED = :T ORDER BY "
                              "CODIGOEXAMEMED",
                              pl::Variant(tipo));
    exame_ = ex->Eof() ? 0 : ex->Fields(0)->AsInteger();
    const pl::Variant dataAso = linhas_.FieldByName("DTASO")->AsVariant();
    // Medico() runs as an argument, before the INSERT inside GravarExame, so the doctor's clinical
    // staff code is known when the exam row refers to it.
    GravarExame(empresa, contrato, exame_, dataAso, Medico());
    // Comes after the exam row because the complementary rows carry its key: company, contract,
    // exam code and date.
    GravarComplementares(empresa, contrato, exame_, dataAso);
    // The staged record is found with the exam type as imported, not with the converted tipo. The
    // contract is absent, so the grid rows of one exam under several contracts mark the same
    // record. Both updates share onde and therefore reach the same rows.
    const Valores chave{empresa, Texto("CPFTRAB"), Inteiro("TPEXAMEOCUP"), dataAso};
    const std::string onde = " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND TPEXAMEOCUP = :T AND DTASO = :D";
    pl::ExecutarSQLDireto("UPDATE IMPXMLEXAMES SET STATUSFUNCEXAMEMED = 4" + onde, pl::Variant(chave));
    if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
      Valores v{GravarTransacao(Texto("NRRECIBO"))};
      v.insert(v.end(), chave.begin(), chave.end());
      pl::ExecutarSQLDireto("UPDATE IMPXMLEXAMES SET CODIGOTRANSACAO = :PCOD" + onde, pl::Variant(v));
    }
    TnMoxNaoPeriodicosUtil::ExcluirHistorico("FUNCEXAMEMEDHS", empresa, contrato, antes);
    return true;
  }

  void CarregarLinhas() override {
    const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    // Two routes to the contract, split by CODCATEG so that an exam takes only one: above 0 it
    // joins on the category, with 0 or null on the registration. Two contracts of the same
    // category give two rows for one exam. The order puts the latest ASO of each worker first.
    auto ds = pl::ExecutarSQL(
        "SELECT * FROM (" +
            SelectExames("JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = "
                         "EX.CODIGOEMPRESA AND FC.CATEGESOCIAL = EX.CODCATEG",
                         "EX.CODCATEG > 0") +
            " UNION " +
            SelectExames("JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = "
                         "EX.CODIGOEMPRESA AND FC.MATRICULAESOCIAL = EX.MATRICULA",
                         "COALESCE(EX.CODCATEG, 0) = 0") +
            ") X ORDER BY X.CPFTRAB, X.DTASO DESC, X.STATUSFUNCEXAMEMED DESC",
        pl::Variant(empresa));
    std::string lembrado;
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = ds->Fields(i)->FieldName();
        if (n == "STATUSFUNCEXAMEMED") continue;
        linhas_.FieldByName(n == "NUMEROREGIST" ? std::string("NRCRMRESP") : n)->SetValue(ds->Fields(i)->AsVariant());
      }
      // Compared only with the last row marked spImportar. When one exam comes up for two
      // contracts in consecutive rows, CPF, type and date are equal, so the first row becomes
      // spImportar and the second spDuplicado.
      const std::string chave = Texto("CPFTRAB") + "|" + Texto("TPEXAMEOCUP") + "|" +
                                std::to_string(linhas_.FieldByName("DTASO")->AsDateTime());
      int status;
      // Tested before the duplicate check: a responsible CPF was imported, but neither a third
      // party nor a contract is related to it. Without a CPFRESP there is nothing to relate, and
      // the row goes on to the next test. lembrado is left untouched here, so an unrelated exam
      // does not turn a later row into a duplicate.
      if (Inteiro("CODIGOTERC") <= 0 && Inteiro("CODIGOFUNCCONTRRESP") <= 0 && !pl::Trim(Texto("CPFRESP")).empty()) {
        status = spNaoRelacionado;
      } else if (chave == lembrado) {
        status = spDuplicado;
      } else {
        status = spImportar;
        lembrado = chave;
      }
      PostarLinha(status, ds->FieldByName("STATUSFUNCEXAMEMED"));
    }
  }

  // The examining doctor, added to the clinical staff (its module in import
  // mode) when missing.
  int Medico() {
    return TnMoxRegrasCatImpXML::PegarCodigoCorpoClinico(Texto("NRCRM"), Texto("NMMED"), 1, Texto("UFCRM"));
  }

  // Substituto: the exam module in import mode (TnMoxDMFuncExameMed) — it stores the fields the screen sets
  // and queues the exam in its history.
  void GravarExame(int empresa, int contrato, int exame, const pl::Variant& dataAso, int medico) {
    // Decides which reference is stored: 1 keeps CODIGOFUNCCONTRRESP and nulls CODIGOTERC, 2 does
    // the reverse, and 0 leaves all three columns null.
    const int responsavel = Inteiro("RESPONSAVEL");
    // The ASO date fills both DATAEXAME and DATAREALIZADO. A RESASO of 0 or less is stored as
    // null.
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, DATAREALIZADO, "
        "RESULTADOASO, CODIGOCORPOCLINICO, AUTORIZOU, RESPONSAVEL, CODIGOFUNCCONTRRESP, CODIGOTERC) VALUES (:E, :F, "
        ":X, :D, :DR, :R, :M, 0, :RS, :FR, :T)",
        pl::Variant(Valores{empresa, contrato, exame, dataAso, dataAso,
                            Inteiro("RESASO") > 0 ? pl::Variant(Inteiro("RESASO")) : pl::Variant::Null(), medico,
                            responsavel > 0 ? pl::Variant(responsavel) : pl::Variant::Null(),
                            responsavel == 1 ? pl::Variant(Inteiro("CODIGOFUNCCONTRRESP")) : pl::Variant::Null(),
                            responsavel > 1 ? pl::Variant(Inteiro("CODIGOTERC")) : pl::Variant::Null()}));
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM FUNCEXAMEMEDHS WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    // The history is numbered per company, across its contracts: after a highest SEQHISTORICO of
    // 41 this row gets 42. MAX over no rows returns one row holding null, which the IsNull test
    // turns into a first number of 1.
    const int seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    pl::ExecutarSQLDireto("INSERT INTO FUNCEXAMEMEDHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, CODIGOEXAMEMED, "
                          "DATAEXAME, OPERACAO, DATAHORALCTO) VALUES (:E, :S, :F, :X, :D, 1, :H)",
                          pl::Variant(Valores{empresa, seq, contrato, exame, dataAso, pl::Variant::FromDate(pl::Now())}));
  }

  // Substituto: the complementary-exam module in import mode (TnMoxDMFuncExameMedComplem) — it stores the
  // fields the screen sets.
  void GravarComplementares(int empresa, int contrato, int exame, const pl::Variant& dataAso) {
    // Searches by the exam type as imported, while the rows below are written under the converted
    // exam code; the two are not interchangeable. An exam without complementary ones simply skips
    // the loop.
    auto ds = pl::ExecutarSQL("SELECT DTEXM, PROCREALIZADO, OBSPROC, INDRESULT FROM IMPXMLEXAMESCOMPLEMENTARES WHERE "
                              "CODIGOEMPRESA = :E AND CPFTRAB = :C AND TPEXAMEOCUP = :T AND DTASO = :D ORDER BY "
                              "CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO",
                              pl::Variant(Valores{empresa, Texto("CPFTRAB"), Inteiro("TPEXAMEOCUP"), dataAso}));
    for (; !ds->Eof(); ds->Next()) {
      // Asked again in each round, since every INSERT raises the maximum: three complementary
      // exams on a new key get 1, 2 and 3. Reading it once before the loop would give them all the
      // same SEQEXAME.
      auto max = pl::ExecutarSQL("SELECT MAX(SEQEXAME) FROM FUNCEXAMEMEDCOMPLEM WHERE CODIGOEMPRESA = :E AND "
                                 "CODIGOFUNCCONTR = :F AND CODIGOEXAMEMED = :X AND DATAEXAME = :D",
                                 pl::Variant(Valores{empresa, contrato, exame, dataAso}));
      const int seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
      const pl::TField* dtexm = ds->FieldByName("DTEXM");
      const int proc = InteiroDe(*ds, "PROCREALIZADO"), resultado = InteiroDe(*ds, "INDRESULT");
      // A missing date counts as 0.0 for the order calculation alone; the INSERT takes the field's
      // own value, so a null date stays null in DATAREALIZACAOEXAME. PROCREALIZADO is treated the
      // same way, with proc as its null-to-0 copy.
      const int ordem = pl::PreencherOrdemExame(empresa, contrato, dtexm->IsNull() ? 0.0 : dtexm->AsDateTime(), proc);
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCEXAMEMEDCOMPLEM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, SEQEXAME, "
          "DATAREALIZACAOEXAME, CODIGOPROCEDIMENTOSDIAG, OBSEXAMECOMPLEM, ORDEXAME, RESULTADOEXAMECOMPLEM) VALUES (:E, "
          ":F, :X, :D, :S, :DE, :P, :O, :OR, :R)",
          pl::Variant(Valores{empresa, contrato, exame, dataAso, seq, dtexm->AsVariant(),
                              ds->FieldByName("PROCREALIZADO")->AsVariant(), ds->FieldByName("OBSPROC")->AsVariant(),
                              ordem, resultado > 0 ? pl::Variant(resultado) : pl::Variant::Null()}));
    }
  }

  // The exam of the row being written (its transaction names it).
  int exame_ = 0;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaExamesImpXML);
