// The operations of the percentage adjustment, one per type code, and the
// factory registered in the dependency container: removal of an adjustment,
// the two replacements (which do no work), the adjustment by salary bands,
// the draft load and its effectuation into the salary history.
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/Container.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/LoteReajuste.h"
#include "staffdesk/salaryadjust/NormativoReajuste.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryhistory/nMoxDPLancSalario.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"

using namespace pl;

namespace staffdesk {

namespace {

double Num(const MapField& f) { return f->IsNull() ? 0 : f->AsFloat(); }
int Int(const MapField& f) { return f->IsNull() ? 0 : f->AsInteger(); }
// An absent date (0) matches no month. Only the month and year count: 03/05 and 28/05 of one year
// match, 30/04 and 01/05 do not.
bool MesmoMes(TDateTime a, TDateTime b) { return a > 0 && StartOfTheMonth(a) == StartOfTheMonth(b); }
std::string Codigo(int v) { return IntToStr(v); }

constexpr const char* kErroAtualizacao = "Ocorreu erro na atualização de salários. Contate o suporte.";
constexpr int kOrigemGerado = 1;

// What every operation keeps: the record, the grid and the tree (not owned).
class TReajustePercentBase : public IReajustePercentTipo {
 public:
  // Returning shared_from_this lets the calls be chained, and needs the object to be held by a
  // shared_ptr already, as Criar makes it; on a stack object it would throw.
  std::shared_ptr<IReajustePercentTipo> SetParams(TReajustePercentParams* params) override {
    FParams = params;
    return shared_from_this();
  }
  std::shared_ptr<IReajustePercentTipo> SetClientDataSet(TnClientDataSet* ds) override {
    FClientDataSet = ds;
    return shared_from_this();
  }
  std::shared_ptr<IReajustePercentTipo> SetTreeView(ITreeMessager* arvore) override {
    FTreeView = arvore;
    return shared_from_this();
  }

 protected:
  // A call before SetParams ends in a message instead of a null dereference. The reference allows
  // changes, which MontarFiltroReajuste makes in the record.
  TReajustePercentParams& Params() const {
    if (!FParams) throw Exception("TReajustePercent: parâmetros não informados.");
    return *FParams;
  }
  TReajustePercentParams* FParams = nullptr;
  TnClientDataSet* FClientDataSet = nullptr;
  ITreeMessager* FTreeView = nullptr;
};

// The alteration kind of a motive, read once per motive.
class TiposAlteracao {
 public:
  // A motive that is not found or has a null kind is cached as 0 too, so it is not queried again.
  // The operations create the object per run, so a kind changed in MOTIVO is seen by the next one.
  int Tipo(int motivo) {
    auto it = tipos_.find(motivo);
    if (it == tipos_.end()) {
      const Variant v = nDMSQLDataSet().PegarValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = " + Codigo(motivo));
      it = tipos_.emplace(motivo, v.IsClear() ? 0 : v.AsInteger()).first;
    }
    return it->second;
  }
  bool UsaDataEfeito(int motivo) { return TipoAlteracaoUsaDataEfeito(Tipo(motivo)); }

 private:
  std::map<int, int> tipos_;
};

// --- type 0: removal ---------------------------------------------------------------------------------

class TReajustePercentRemover : public TReajustePercentBase {
 public:
  // Collects the deletions in the block first and runs them together at the end. The class-type
  // values (FSP) are queued before the salary rows (FS) of the same date. Whatever fails on the
  // way, the refusal included, leaves through the one catch with the deletion message in front.
  void Executar() override {
    TReajustePercentParams& p = Params();
    if (!FBlockCommand) FBlockCommand = std::make_unique<TBlockCommand>(nDMConexao(), nDMConexao()->PegarTipoCon());
    try {
      auto periodos = ExecutarSQL(TnMoxTabSalPercSQL::RemoverDados(0, p.CodigoMotivo, p.Data, MontarFiltroReajuste(p, "FS")));
      RecusarSeHaCalculos(*periodos, "Nenhum dado foi excluído, processo cancelado!");
      const std::string empresas = EmpresasReajuste(p);
      const std::string data = DateToStr(p.Data);
      auto prof = ExecutarSQL(TnMoxTabSalPercSQL::FuncContratoProf(
          FilterInterval("FC.CodigoEmpresa", empresas) + FilterInterval("FC.CodigoFuncContr", p.Funcs) +
          FilterInterval("FCP.CodigoProfTipoAula", p.CodigoProfTipoAula)));
      prof->First();
      if (!prof->Eof() && CampoInt(*prof, "CODIGOPROFTIPOAULA") > 0)
        for (; !prof->Eof(); prof->Next())
          FBlockCommand->AddCommand(TnMoxTabSalPercSQL::RemoverFuncSalarioProf(
              MontarWhere(FilterInterval("FSP.CodigoEmpresa", Codigo(CampoInt(*prof, "CODIGOEMPRESA"))) +
                          FilterInterval("FSP.CodigoFuncContr", Codigo(CampoInt(*prof, "CODIGOFUNCCONTR"))) +
                          FilterInterval("FSP.CodigoProfTipoAula", Codigo(CampoInt(*prof, "CODIGOPROFTIPOAULA"))) +
                          FilterInterval("FSP.DataInicial", data, tiDate))));
      const std::string where = MontarWhere(FilterInterval("FC.CodigoEmpresa", empresas) +
                                            FilterInterval("FC.CodigoFuncContr", p.Funcs) +
                                            FilterInterval("FS.DataInicial", data, tiDate));
      auto linhas = ExecutarSQL(StringReplace(StringReplace(TnMoxTabSalPercSQL::RemoverDadosFuncSalario(), "%0:S", where),
                                              "%0:s", where));
      // The rows are found by company, contract and date; the motive is added only to the
      // deletion, so a salary row of the same date with another motive is left in place.
      for (linhas->First(); !linhas->Eof(); linhas->Next())
        FBlockCommand->AddCommand(TnMoxTabSalPercSQL::RemoverFuncSalario(
            MontarWhere(FilterInterval("FS.CodigoEmpresa", Codigo(CampoInt(*linhas, "CODIGOEMPRESA"))) +
                        FilterInterval("FS.CodigoFuncContr", Codigo(CampoInt(*linhas, "CODIGOFUNCCONTR"))) +
                        FilterInterval("FS.DataInicial", data, tiDate) +
                        FilterInterval("FS.CodigoMotivo", Codigo(p.CodigoMotivo)))));
      FBlockCommand->ExecutarComTransacao();
    } catch (const std::exception& e) {
      // The block lives on between runs, so commands left here would run along with those of the
      // next Executar.
      FBlockCommand->LimparCommands();
      throw Exception(std::string("Não foi possível efetuar a exclusão! ") + e.what());
    }
  }

 private:
  std::unique_ptr<TBlockCommand> FBlockCommand;
};

// --- types 2 and 3: replacement (kept with the older screen) ------------------------------------

class TReajustePercentSubstituir : public TReajustePercentBase {
 public:
  void Executar() override {
    if (FClientDataSet && FClientDataSet->Active()) FClientDataSet->EmptyDataSet();
  }
};
class TReajustePercentSubstituirFaixas : public TReajustePercentSubstituir {};

// --- type 1: adjustment by salary bands ------------------------------------------------------------

class TReajustePercentReajustar : public TReajustePercentBase {
 public:
  // Rodar does the work and Limpar follows on every path, so the bands typed in the grid are gone
  // after a failure too. EnParam and EAbort are caught ahead of std::exception; otherwise they
  // would be wrapped in the general message and the caller could no longer tell them apart.
  void Executar() override {
    try {
      Rodar();
    } catch (const EnParam&) {
      // A band refused: a parameter fault, its own words.
      Limpar();
      throw;
    } catch (const EAbort&) {
      // Stopped: told as such, nothing written.
      Limpar();
      throw;
    } catch (const std::exception& e) {
      Limpar();
      throw Exception(std::string("Não foi possível efetuar o reajuste por faixas! ") + e.what());
    }
    Limpar();
  }

 private:
  // The lines must be cleared because Rodar only appends to FLinhas: leftovers would be inserted
  // again under the old batch code by a second run. A second run also needs the bands filled
  // again, since Rodar refuses an empty grid.
  void Limpar() {
    if (FClientDataSet && FClientDataSet->Active()) FClientDataSet->EmptyDataSet();
    FCurFuncSalario.reset();
    FCurHistorico.reset();
    FCurFuncionario.reset();
    FListaSeq.reset();
    FLinhas.clear();
  }

  // The map's fields follow the grid's current row, so the loop reads through the same m each
  // time. Grid order is kept, and Rodar relies on it: the index gives the band number told in a
  // refusal, and the first and last bands give the range in its message.
  std::vector<TnFaixaSalarial> Faixas() {
    std::vector<TnFaixaSalarial> r;
    TnClientDataSet& g = *FClientDataSet;
    TMapIntervalo& m = g.Map<TMapIntervalo>();
    for (g.First(); !g.Eof(); g.Next())
      r.push_back({Num(m.SALINICIAL), Num(m.SALFINAL), Num(m.PERCSAL), Num(m.VALORSAL), Num(m.PERCCOMPL),
                   Num(m.VALORCOMPL), Num(m.PERCANTEC), Num(m.VALORANTEC)});
    return r;
  }

  // Works in three stages: read the cursors, compute one draft line per accepted salary in memory,
  // then write all lines in one transaction. Nothing in the salary history changes here; the lines
  // go to the REAJUSTESALCONF draft, which the effectuation later turns into history.
  void Rodar() {
    TReajustePercentParams& p = Params();
    if (!FClientDataSet || !FClientDataSet->Active() || FClientDataSet->IsEmpty())
      throw Exception("Necessário colocar faixas de salário para a atualização!");
    // The vector must stay unchanged during the loop: faixa points into it and the band number
    // comes from pointer subtraction, 1 for the first band.
    const std::vector<TnFaixaSalarial> faixas = Faixas();
    const std::string filtro = MontarFiltroReajuste(p, "FS");
    // An empty start of the admission range means 01/01/1900, and an empty end means the
    // alteration date.
    const TDateTime admIni = p.DataInicial > 0 ? p.DataInicial : EncodeDate(1900, 1, 1);
    const TDateTime admFim = p.DataFinal > 0 ? p.DataFinal : p.Data;
    FCurFuncSalario = ExecutarSQL(TnMoxTabSalPercSQL::PorFaixa(p.Data, admIni, admFim, filtro));
    FCurHistorico = ExecutarSQL(TnMoxTabSalPercSQL::Historico(p.Data, admIni, admFim, filtro));
    FCurHistorico->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
    const std::string empresas = EmpresasReajuste(p);
    std::set<std::tuple<int, int, int>> tiposAula;
    auto prof = ExecutarSQL(TnMoxTabSalPercSQL::FuncContratoProf(
        FilterInterval("FC.CodigoEmpresa", p.Empresas) + FilterInterval("FC.CodigoFuncContr", p.Funcs) +
        FilterInterval("FCP.CodigoProfTipoAula", p.CodigoProfTipoAula)));
    for (prof->First(); !prof->Eof(); prof->Next())
      tiposAula.insert({CampoInt(*prof, "CODIGOEMPRESA"), CampoInt(*prof, "CODIGOFUNCCONTR"), CampoInt(*prof, "CODIGOPROFTIPOAULA")});
    FListaSeq = TnUtilSalario::ListaProximaSeq(p.Empresas.empty() ? "-1" : p.Empresas, p.Funcs);
    FCurFuncionario = FuncionariosReajuste(empresas, p.Funcs, p.Data);
    if (FCurFuncSalario->IsEmpty()) throw Exception("Não há funcionários a alterar!");

    const TnTipoIntegracao onde = TipoIntegracaoDoValor(p.OndeAtu);
    const bool normativo = SimReajuste(p.Normativo);
    const Variant data = Variant::FromDate(p.Data);
    const Variant efeito = p.DataEfeito > 0 ? Variant::FromDate(p.DataEfeito) : Variant::Null();
    const int usuario = nDMConexao() ? nDMConexao()->CodigoUsuario() : 0;
    const int lote =
        static_cast<int>(nDMSQLDataSet().PegarProximoCodigoSomente("REAJUSTESALCONF", "CODIGOREAJUSTESALCONF", ""));
    TnClientDataSet& r = *FCurFuncSalario;
    TMapFuncSalario& m = r.Map<TMapFuncSalario>();
    // Why the salaries read got no draft row, told when none got one.
    int semFaixa = 0, comHistorico = 0;
    for (r.First(); !r.Eof(); r.Next()) {
      const int empresa = Int(m.CODIGOEMPRESA), contrato = Int(m.CODIGOFUNCCONTR);
      const bool aula = !m.CODIGOPROFTIPOAULA->IsNull() && Int(m.CODIGOPROFTIPOAULA) > 0;
      const int tipoAula = aula ? Int(m.CODIGOPROFTIPOAULA) : 0;
      const int tipo = Int(m.TIPOSALARIO);
      const double base = aula ? Num(m.VALORAULA) : Num(m.VALORSAL);
      // The null result means that no band holds the value. The row is skipped and counted for the
      // message at the end.
      const TnFaixaSalarial* faixa = ProcurarFaixa(faixas, base);
      if (!faixa) {
        ++semFaixa;
        continue;
      }
      // This also positions FCurFuncionario on the contract, which the date checks and
      // PisoNormativoContrato below read from.
      if (!FCurFuncionario->FindKey({empresa, contrato})) continue;
      // Admission in the month of the date skips the contract unless the record says yes: for a
      // date of 31/05, admission on 02/05 skips and on 30/04 goes on. The next line does the same
      // for dismissals.
      if (!SimReajuste(p.Admitido) && MesmoMes(CampoData(*FCurFuncionario, "DATAADM"), p.Data)) continue;
      if (!SimReajuste(p.Demitido) && MesmoMes(CampoData(*FCurFuncionario, "DATADEM"), p.Data)) continue;
      if (FCurHistorico->FindKey({empresa, contrato, data})) {
        ++comHistorico;
        continue;
      }
      // For a plain salary this is true. A class-type row needs its company, contract and class
      // type among those read with the selection filter.
      const bool reajustaSalario = !aula || tiposAula.count({empresa, contrato, tipoAula}) > 0;
      const TnValoresSalario antes{base, base, Num(m.COMPLSAL), Num(m.ANTECSAL)};
      TnValoresSalario n = ReajustarPorFaixa(*faixa, antes, reajustaSalario, tipo, onde);
      // Copied before rounding and floor, since the refusal check takes the plain band result as
      // well as the final one.
      const TnValoresSalario bruto = n;
      if (p.Arredondar > 0 && tipo == tsMensal) {
        n.ValorSal = ArredondarReajuste(n.ValorSal, p.Arredondar);
        n.ValorAula = ArredondarReajuste(n.ValorAula, p.Arredondar);
        n.ComplSal = ArredondarReajuste(n.ComplSal, p.Arredondar);
        n.AntecSal = ArredondarReajuste(n.AntecSal, p.Arredondar);
      }
      // The floor comes after the rounding, so it has the last word and is stored unrounded: a
      // salary rounded to 1500.00 under a floor of 1518.37 becomes 1518.37. Supplement and advance
      // are not compared.
      if (normativo) {
        const double piso = PisoNormativoContrato(*FCurFuncionario, empresa, contrato, p.Data, tipo);
        if (n.ValorSal < piso) n.ValorSal = piso;
        if (n.ValorAula < piso) n.ValorAula = piso;
      }
      // What the band gives each contract, refused naming the band and its
      // column before anything is written.
      if (const TnRecusaFaixa recusa = RecusaReajusteContrato(
              static_cast<int>(faixa - faixas.data()) + 1, *faixa, empresa, contrato, antes, bruto, n, aula);
          !recusa.Texto.empty())
        throw EnParam(std::string_view(recusa.Coluna), recusa.Texto);
      int seq = 1;
      if (FListaSeq->FindKey({empresa, contrato, data})) seq = FListaSeq->FieldByName("SEQUENCIAL")->AsInteger();
      // A class-type row carries its adjusted class value, which the
      // effectuation stores as the class type's value.
      FLinhas.push_back({0, lote, empresa, Int(m.CODIGOESTAB), contrato, data, tipo, base, Num(m.ANTECSAL),
                         Num(m.COMPLSAL), faixa->PercSal, aula ? n.ValorAula : n.ValorSal, n.AntecSal, n.ComplSal,
                         tipoAula, kOrigemGerado, usuario, p.CodigoMotivo, 1, seq, efeito});
    }
    if (FLinhas.empty()) {
      // Existing history takes precedence: with three salaries outside the bands and one blocked
      // by history, the history message is given. The band message is given only when at least one
      // salary fell outside the bands and none was blocked by history.
      if (comHistorico > 0 || semFaixa == 0)
        throw Exception("Os funcionários já possuem histórico na data! Verifique.");
      throw Exception("Nenhum dos " + Codigo(semFaixa) +
                      " salário(s) da seleção está nas faixas informadas (de " +
                      FormatFloat("#,##0.00", faixas.front().Inicial) + " a " +
                      FormatFloat("#,##0.00", faixas.back().Final) + "): nenhum reajuste foi gerado.");
    }
    // Tests: the salaries and bands read, before the draft's transaction.
    PontoDeEspera("reajuste-calculado");
    ComecarTransacao();
    try {
      // A stop asked for while the salaries were read undoes the run here.
      VerificarInterrupcao();
      // Shares the transaction with the insert, so a failed insert also brings back the drafts
      // replaced here.
      const std::string substituidos = SubstituirRascunhosPendentes(lote, p.Data, FLinhas);
      ExecutarSQLLote(TnMoxTabSalPercSQL::InsertReajusteSalConfLote(), FLinhas);
      ComitarTransacao();
      if (!substituidos.empty() && FTreeView) {
        TnAviso aviso(FTreeView);
        aviso.AddAviso(substituidos);
        aviso.Listar(*FTreeView);
      }
    } catch (...) {
      DesfazerTransacao();
      throw;
    }
  }

  std::unique_ptr<TnClientDataSet> FCurFuncSalario, FCurHistorico, FCurFuncionario, FListaSeq;
  std::vector<std::vector<Variant>> FLinhas;
};

// --- type 4: draft load -------------------------------------------------------------------------------

class TReajustePercentCarregarRascunho : public TReajustePercentBase {
 public:
  // Rebuilds the grid from the stored draft of a batch, adding to each row a sequence looked up
  // for its contract and date. The database is only read.
  void Executar() override {
    TReajustePercentParams& p = Params();
    if (!FClientDataSet) throw Exception("TReajustePercentCarregarRascunho: grade não informada.");
    TnClientDataSet& g = *FClientDataSet;
    int lote = p.CodigoLote;
    if (lote == 0) {
      // Without a batch code the highest one is loaded; MAX over an empty table is null and gives
      // 0.
      const Variant v = nDMSQLDataSet().PegarValorCampo("REAJUSTESALCONF", "MAX(CODIGOREAJUSTESALCONF)", "");
      lote = v.IsClear() ? 0 : v.AsInteger();
    }
    auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarReajusteSalConf(0, lote, p.EmpresasLote));
    if (!g.Active()) g.CreateDataSet();
    g.DisableControls();
    try {
      g.EmptyDataSet();
      TiposAlteracao tipos;
      std::unique_ptr<TnClientDataSet> lista;
      int empresaLista = 0;
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const int empresa = CampoInt(*ds, "CODIGOEMPRESA");
        // The sequence list covers one company and is read again when the company changes: rows of
        // companies 1, 1, 2 cost two reads, while 1, 2, 1 would cost three with the same result.
        if (!lista || empresa != empresaLista) {
          lista = TnUtilSalario::ListaProximaSeq(Codigo(empresa), "");
          empresaLista = empresa;
        }
        g.Append();
        g.FieldByName("CodigoSindDissidio")->SetAsInteger(0);
        for (const char* c : {"NomeFunc", "DataAdm", "Percentual", "OrigemDado", "SalarioAtual", "CodigoEstab",
                              "TipoSalario", "CargaHorMensal", "DataInicial", "CodigoMotivo", "CodigoEmpresa",
                              "SalarioAnterior", "CodigoUsuario", "AntecipacaoAtual", "ComplementoAtual",
                              "CodigoFuncContr", "AntecipacaoAnterior", "ComplementoAnterior", "CodigoProfTipoAula",
                              "CodigoReajusteSalConf", "SeqFuncSalario"})
          if (TField* f = g.FindField(c)) f->SetValue(ds->FieldByName(c)->AsVariant());
        // The stored effect date stays for every motive kind whose salary
        // rows carry one: those rows are refused at effectuation without it.
        if (!ds->FieldByName("DATAEFEITO")->IsNull() && tipos.UsaDataEfeito(CampoInt(*ds, "CODIGOMOTIVO")))
          g.FieldByName("DataEfeito")->SetValue(ds->FieldByName("DATAEFEITO")->AsVariant());
        // Starts at 1 for each row, so a contract without an entry does not inherit the previous
        // row's sequence.
        int seq = 1;
        if (lista->FindKey({empresa, CampoInt(*ds, "CODIGOFUNCCONTR"), Variant::FromDate(CampoData(*ds, "DATAINICIAL"))}))
          seq = lista->FieldByName("SEQUENCIAL")->AsInteger();
        g.FieldByName("Sequencial")->SetAsInteger(seq);
        g.Post();
      }
    } catch (...) {
      g.EnableControls();
      throw;
    }
    g.EnableControls();
  }
};

// --- type 6: effectuation -------------------------------------------------------------------------------

class TReajustePercentEfetivarReajuste : public TReajustePercentBase {
 public:
  // Made on first use. Efetivar, Gravar and the failure path share it, so the commands cleared
  // after an error are the very ones left queued.
  TBlockCommand& GetBlock() {
    if (!FBlock) FBlock = std::make_unique<TAutoExecBlockCommand>(nDMConexao(), nDMConexao()->PegarTipoCon(), 0);
    return *FBlock;
  }

  // The order is open, effectuate, run the queue, update the draft, commit, reload. The inner try
  // settles the transaction and chooses the exception; the outer one restores the controls and
  // decides whether the notices are listed, which happens for success and failure but not for a
  // stop.
  void Executar() override {
    if (!FClientDataSet) throw Exception("TReajustePercentEfetivarReajuste: grade não informada.");
    TnClientDataSet& g = *FClientDataSet;
    // A draft with nothing pending is nothing done: said as a failure.
    if (!g.Active() || g.IsEmpty())
      throw Exception("Nenhum reajuste pendente de efetivação no rascunho: nada foi efetivado.");
    TnAviso aviso(FTreeView);
    g.DisableControls();
    try {
      try {
        Abrir();
        // A stop asked for while the draft was read undoes the run here.
        VerificarInterrupcao();
        aviso.AddTituloMensagem("Efetivando reajustes", ntMsgAviso);
        Efetivar(g, aviso);
        GetBlock().ExecuteBlock();
        // The draft rows left take their edits in the same transaction: a
        // stop or a failure keeps all of it or none.
        Gravar(g, aviso);
        Confirmar();
        // The grid shows what is left of the batch.
        auto carregar = ReajustePercentFactory()->Criar(static_cast<int>(TnTipoReajuste::trCarregarRascunho));
        // Runs after the commit with FAberta already false, so a failure while reloading does not
        // try to undo what has been committed.
        carregar->SetParams(FParams)->SetClientDataSet(&g)->Executar();
      } catch (const std::exception& e) {
        GetBlock().LimparCommands();
        // A failed statement has undone the transaction already; its opener still closes it.
        if (FAberta) DesfazerTransacao();
        FAberta = false;
        // Rethrown with its type kept for the outer catch; other errors are replaced by the fixed
        // support text, and their own words are not passed on.
        if (dynamic_cast<const EAbort*>(&e)) throw;
        throw Exception(kErroAtualizacao);
      }
    } catch (const EAbort&) {
      // Stopped before the commit: no raise was made, and none is told as made.
      g.EnableControls();
      throw;
    } catch (...) {
      g.EnableControls();
      if (FTreeView) aviso.Listar(*FTreeView);
      throw;
    }
    g.EnableControls();
    if (FTreeView) aviso.Listar(*FTreeView);
  }

 private:
  // Decides for each draft row between class type, update and insert. A row whose motive and
  // effect date disagree gets an error notice and stays in the draft while the rest go on, so one
  // run may be made effective in part.
  void Efetivar(TnClientDataSet& g, TnAviso& aviso) {
    TiposAlteracao tipos;
    // Per contract, the salary at the date before this run (none: written by it).
    std::map<std::pair<int, TDateTime>, std::map<int, std::optional<double>>> existentes;
    for (g.First(); !g.Eof(); g.Next()) {
      const int empresa = CampoInt(g, "CodigoEmpresa"), contrato = CampoInt(g, "CodigoFuncContr");
      const TDateTime data = CampoData(g, "DataInicial");
      const bool temEfeito = !g.FieldByName("DataEfeito")->IsNull() && CampoData(g, "DataEfeito") > 0;
      const bool usa = tipos.UsaDataEfeito(CampoInt(g, "CodigoMotivo"));
      if (temEfeito && !usa) {
        aviso.AddErro("O Motivo para Reajuste do Funcionário " + Codigo(contrato) +
                          " não é permitido para utilização com Data Efeito",
                      empresa, contrato);
        continue;
      }
      if (!temEfeito && usa) {
        aviso.AddErro("O Motivo para Reajuste do Funcionário " + Codigo(contrato) +
                          " é Obrigatório a utilização com Data Efeito",
                      empresa, contrato);
        continue;
      }
      // Salaries are read once per company and date, then kept current in memory: commands still
      // queued in the block would not show up in a new query.
      auto it = existentes.find({empresa, data});
      if (it == existentes.end()) {
        std::map<int, std::optional<double>> s;
        auto ds = ExecutarSQL(TnMoxTabSalPercSQL::ConsultarFuncSalario(0, empresa, data));
        for (ds->First(); !ds->Eof(); ds->Next())
          s.emplace(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), ds->FieldByName("VALORSAL")->AsFloat());
        it = existentes.emplace(std::make_pair(empresa, data), std::move(s)).first;
      }
      const int tipoAula = CampoInt(g, "CodigoProfTipoAula");
      const auto atual = it->second.find(contrato);
      if (tipoAula > 0) {
        // A teacher's class type: its value goes to the class type, the
        // salary row of the date keeps the salary in force.
        const bool temSalario = atual != it->second.end();
        // The salary row may so far exist only as a command queued by an earlier draft row, so the
        // queue is run before the class type is handled.
        if (temSalario) GetBlock().ExecuteBlock();
        EfetivarTipoAulaRascunho(g, temSalario,
                                 temSalario ? std::string() : TnMoxDissidioUtil::BuscarDescrSalario(empresa, contrato, data));
        // emplace leaves an existing entry alone, so a salary read from the database is kept; a
        // new entry makes a later plain row of this contract an update rather than a second
        // insert.
        it->second.emplace(contrato, std::nullopt);
      } else if (atual != it->second.end()) {
        GetBlock().AddCommand(TnMoxTabSalPercSQL::UpdateFuncSalario(g));
        // Only a salary that stood there before the run is reported as replaced; an empty optional
        // marks a row this run wrote itself.
        if (atual->second) aviso.AddAviso(SalarioDaDataSubstituido(g, *atual->second), empresa, contrato);
      } else {
        GetBlock().AddCommand(
            TnMoxTabSalPercSQL::InsertFuncSalario(g, TnMoxDissidioUtil::BuscarDescrSalario(empresa, contrato, data)));
        // The contract has its row at the date from now on.
        it->second.emplace(contrato, std::nullopt);
      }
      // Only the row made effective leaves the batch (a teacher's other class types may be refused).
      GetBlock().AddCommand(TnMoxTabSalPercSQL::DeleteReajusteSalConfLote(),
                            VarArrayOf({empresa, CampoInt(g, "CodigoReajusteSalConf"), contrato, tipoAula, 0}));
      aviso.AddConfirmacao("", empresa, contrato);
    }
  }

  // Goes over the whole grid, rows made effective included. Their deletions have to run before
  // this, which is why Executar empties the queue first.
  void Gravar(TnClientDataSet& g, TnAviso& aviso) {
    aviso.AddTituloMensagem("Atualizando registros", ntMsgAviso);
    for (g.First(); !g.Eof(); g.Next()) GetBlock().AddCommand(TnMoxTabSalPercSQL::UpdateReajusteSalConf(g));
    GetBlock().ExecuteBlock();
  }

  // The flag is raised only once the transaction has started, so a failed start is not followed by
  // an undo.
  void Abrir() {
    ComecarTransacao();
    FAberta = true;
  }
  // A failing commit leaves the flag up, and Executar then undoes the transaction.
  void Confirmar() {
    ComitarTransacao();
    FAberta = false;
  }

  std::unique_ptr<TBlockCommand> FBlock;
  bool FAberta = false;
};

// --- the factory -----------------------------------------------------------------------------------------

class TReajustePercentFactory : public IReajustePercentFactory {
 public:
  std::shared_ptr<IReajustePercentTipo> Criar(int tipo) override {
    switch (tipo) {
      case static_cast<int>(TnTipoReajuste::trRemover): return std::make_shared<TReajustePercentRemover>();
      case static_cast<int>(TnTipoReajuste::trReajustar): return std::make_shared<TReajustePercentReajustar>();
      case static_cast<int>(TnTipoReajuste::trSubstituir): return std::make_shared<TReajustePercentSubstituir>();
      case static_cast<int>(TnTipoReajuste::trSubstituirFaixas):
        return std::make_shared<TReajustePercentSubstituirFaixas>();
      case static_cast<int>(TnTipoReajuste::trCarregarRascunho):
        return std::make_shared<TReajustePercentCarregarRascunho>();
      case static_cast<int>(TnTipoReajuste::trEfetivarReajuste):
        return std::make_shared<TReajustePercentEfetivarReajuste>();
      default: throw Exception("TReajustePercentFactory: Utilize um \"Tipo Reajuste\" válido.");
    }
  }
};

// The static object registers the factory while the program loads and takes it out at the end.
// ReajustePercentFactory looks it up by the same text, so the two must change together.
struct RegistroFactory {
  RegistroFactory() { Container().Registrar<IReajustePercentFactory, TReajustePercentFactory>("IReajustePercentFactory"); }
  ~RegistroFactory() { Container().Remover("IReajustePercentFactory"); }
} registroFactory;

}  // namespace

}  // namespace staffdesk
