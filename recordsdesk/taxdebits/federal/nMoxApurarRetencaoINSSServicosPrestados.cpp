/*
 * Rebuilds the rows of TOTALCPPRESTADOS for one competence from the service receipts. Executar
 * drives the private steps in a fixed order: the delete is queued first, the receipts are read at
 * once, and one insert per total row is queued behind the delete. Nothing is written until the
 * whole batch runs in one transaction. The steps share the command block, the loaded dataset and
 * the message node through member fields, so they depend on IniciarApuracao having run and are
 * closed by FinalizarApuracao. Callers set the filters through the chained setters before calling
 * Executar.
 */
#include "recordsdesk/taxdebits/federal/nMoxApurarRetencaoINSSServicosPrestados.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "platform/core/Container.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/MessageTree.h"
#include "recordsdesk/taxdebits/federal/EtapaTransacao.h"

using namespace pl;

namespace {

// The steady clock does not follow changes of the system time, so the difference of two readings
// is a true span; a single reading has no meaning as a time of day.
double Segundos() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "hh:mm:ss.zzz" of a span in seconds.
std::string TempoFormatado(double segundos) {
  // Adding 0.5 rounds to the nearest millisecond. For 3661.25 s, ms is 3661250, which gives 1
  // hour, 61 % 60 = 1 minute, 3661 % 60 = 1 second and 250 ms: "01:01:01.250". Hours are not
  // wrapped at 24.
  const long long ms = static_cast<long long>(segundos * 1000 + 0.5);
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return b;
}

// Registered while the module is loaded: the factory is code of the module,
// so it leaves the container when the module is unloaded.
struct TRegistroContainer {
  TRegistroContainer() {
    Container().Registrar<IApurarRetencaoINSSServicosPrestados, TnMoxApurarRetencaoINSSServicosPrestados>(
        kIIDApurarRetencaoINSSServicosPrestados);
  }
  ~TRegistroContainer() { Container().Remover(kIIDApurarRetencaoINSSServicosPrestados); }
} kRegistroContainer;

}  // namespace

TnMoxApurarRetencaoINSSServicosPrestados::TnMoxApurarRetencaoINSSServicosPrestados() = default;
TnMoxApurarRetencaoINSSServicosPrestados::~TnMoxApurarRetencaoINSSServicosPrestados() = default;

IApurarRetencaoINSSServicosPrestados& TnMoxApurarRetencaoINSSServicosPrestados::SetCodigoEmpresa(
    const std::string& v) {
  FCodigoEmpresa = v;
  return *this;
}
IApurarRetencaoINSSServicosPrestados& TnMoxApurarRetencaoINSSServicosPrestados::SetGrupoProcessamento(
    const std::string& v) {
  FGrupoProcessamento = v;
  return *this;
}
IApurarRetencaoINSSServicosPrestados& TnMoxApurarRetencaoINSSServicosPrestados::SetCompetencia(TDateTime v) {
  FCompetencia = v;
  return *this;
}
IApurarRetencaoINSSServicosPrestados& TnMoxApurarRetencaoINSSServicosPrestados::SetMsgTreeLista(
    ITreeMessager* v) {
  // The pointer is kept, not owned: the messager must outlive Executar. Null turns the messages
  // off.
  FMsgTreeLista = v;
  return *this;
}

std::string TnMoxApurarRetencaoINSSServicosPrestados::FiltroEmpresas(const std::string& coluna) const {
  // Blank or non-numeric group text counts as group 0.
  const int grupo = StrToIntDef(Trim(FGrupoProcessamento), 0);
  const std::string f =
      FilterInterval(coluna, EmpresasGrupoCalculo(grupo, FCodigoEmpresa, true), tiNumeric, 0, false);
  // An empty filter becomes a true condition because the statements put text right after "where"
  // and before "and"; they then cover the companies without restriction.
  return f.empty() ? "1 = 1" : f;
}

void TnMoxApurarRetencaoINSSServicosPrestados::IniciarApuracao() {
  ATempo = Segundos();
  FRegistros = 0;
  // FinalizarApuracao drops the block, so a later run builds a new one here. A connection must
  // already exist, since it is dereferenced.
  if (!FBlockCommand)
    FBlockCommand = std::make_unique<TBlockCommand>(nDMConexao(), nDMConexao()->PegarTipoCon());
  FBlockCommand->LimparCommands();
}

void TnMoxApurarRetencaoINSSServicosPrestados::ExcluirTotais() {
  // Only queued. It has to stay ahead of the inserts in the block, or it would remove the rows
  // just added.
  FBlockCommand->AddCommand(Format(" delete from TOTALCPPRESTADOS where %0:s and COMPETENCIA = %1:s",
                                   {FiltroEmpresas("CODIGOEMPRESA"), DataParaSQL(FCompetencia)}));
}

void TnMoxApurarRetencaoINSSServicosPrestados::CarregarRecebimentos() {
  // Runs immediately, unlike the queued commands. The competence is compared for equality, so
  // FCompetencia must be the very date stored in COMPET.
  FCdsRecebimentos = ExecutarSQLRO(Format(
      " select REC.CODIGOEMPRESA, REC.CODIGOESTAB, REC.COMPET, cast(sum(RECS.RETENCGPS + RECS.VALORSAT15ANOS "
      "+ "
      "RECS.VALORSAT20ANOS + RECS.VALORSAT25ANOS) as numeric (14,2)) VALORTOTAL from RECEBIMENTO REC join "
      "RECEBIMENTOSERVICO RECS on REC.CODIGOEMPRESA = RECS.CODIGOEMPRESA and REC.CODIGOESTAB = "
      "RECS.CODIGOESTAB "
      "and REC.COMPET = RECS.COMPET and REC.SEQ = RECS.SEQ where %0:s and REC.COMPET = %1:s and "
      "(REC.GPSORIGEM in "
      "(3)) group by REC.CODIGOEMPRESA, REC.CODIGOESTAB, REC.COMPET",
      {FiltroEmpresas("REC.CODIGOEMPRESA"), DataParaSQL(FCompetencia)}));
}

void TnMoxApurarRetencaoINSSServicosPrestados::InserirTotal() {
  ++FRegistros;
  // Reads the dataset's current row, so it is only valid while ProcessarDados is walking the
  // receipts.
  TnClientDataSet& r = *FCdsRecebimentos;
  FBlockCommand->AddCommand(Format(
      " insert into TOTALCPPRESTADOS (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, VALORTOTAL, ORIGEM) values "
      "(%0:s, %1:s, %2:s, %3:s, %4:s)",
      {InteiroParaSQL(r.FieldByName("CODIGOEMPRESA")->AsInteger()),
       InteiroParaSQL(r.FieldByName("CODIGOESTAB")->AsInteger()),
       DataParaSQL(DateOf(r.FieldByName("COMPET")->AsDateTime())),
       ValorParaSQL(RoundValor(r.FieldByName("VALORTOTAL")->AsFloat(), 2), kTipoCampoReal),
       InteiroParaSQL(24)}));
}

void TnMoxApurarRetencaoINSSServicosPrestados::ProcessarDados() {
  FCdsRecebimentos->ForEach([this](TnClientDataSet&) { InserirTotal(); });
}

void TnMoxApurarRetencaoINSSServicosPrestados::FinalizarApuracao() {
  DestruirSQL(FCdsRecebimentos);
  FBlockCommand.reset();
  if (FMsgTreeLista)
    FMsgTreeLista->MsgTree(ntMsgInformacao, "Tempo decorrido: " + TempoFormatado(Segundos() - ATempo),
                           FTreeNode);
}

void TnMoxApurarRetencaoINSSServicosPrestados::Executar() {
  IniciarApuracao();
  try {
    FTreeNode = FMsgTreeLista
                    ? FMsgTreeLista->MsgTree(ntMsgConfirmacao, "Geração Retenção INSS Serviços Prestados")
                    : 0;
    try {
      ExcluirTotais();
      CarregarRecebimentos();
      ProcessarDados();
      // ExcluirTotais queues a command even when there are no receipts, so the block still runs
      // and clears the former totals.
      if (FBlockCommand->Count() > 0) {
        // In a transaction of its own (a save point under a caller's).
        TEtapaTransacao trans;
        FBlockCommand->ExecuteBlock();
        trans.Confirmar();
      }
      if (FMsgTreeLista) {
        // FRegistros counts the inserts, not the delete, and so tells an empty competence from a
        // filled one.
        if (FRegistros > 0)
          FMsgTreeLista->MsgTree(
              ntMsgConfirmacao,
              "Totalização dos créditos originados pelos serviços prestados concluída com sucesso!",
              FTreeNode);
        else
          FMsgTreeLista->MsgTree(
              ntMsgInformacao,
              "Não foram encontrados créditos originados pelos serviços prestados para totalização!",
              FTreeNode);
      }
    } catch (const EAbort&) {
      // An abort goes on to the caller; other standard exceptions are turned into an error message
      // below and Executar then returns normally.
      throw;
    } catch (const std::exception& e) {
      if (FMsgTreeLista)
        FMsgTreeLista->MsgTree(
            ntMsgErro,
            std::string("Erro na execução do processo de totalização dos créditos originados pelos "
                        "serviços prestados! Mensagem Original: ") +
                e.what(),
            FTreeNode);
    }
  } catch (...) {
    // Releases the dataset and the block before the exception leaves; the normal path does the
    // same after the try.
    FinalizarApuracao();
    throw;
  }
  FinalizarApuracao();
}
