// The walk over the run's employees: one transaction per pass (committed
// between employees by the timed commit), one save point per employee, and
// the advance to the next record (next receipt of
// the same employee in vacation runs, or the next employee).
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/GrupoGravacao.h"
#include "platform/db/RegistroLeituras.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/IncidenciasEvento.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Kinds whose employees of several bonds are calculated together.
bool CalculaMultiploVinculo(const TCalculoContainer& c) {
  const int tipo = c.FCodigoTipoCalc;
  const bool tipoCalcula = tipo == tncfNormal || tipo == tncfFolhaApurDifSalRascunhoCalc ||
                           tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl || tipo == tncfDecTerSal;
  return tipoCalcula && !pl::ModoTeste() && !c.FCalculandoProvisao;
}

int Inteiro(const pl::TnClientDataSet* ds, int campo) {
  if (ds == nullptr || ds->RecordCount() == 0 || ds->Eof()) return 0;
  return ds->Fields(campo)->AsInteger();
}

}  // namespace

void TmoxOCalculo::LoopFuncionarios() {
  TCalculoContainer& c = *FContainer;
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TnClientDataSet* func = c.FcurFuncionario.get();
  FBlocoCalculoEvento.reset();
  FContratosContribSind.reset();
  FEstruturasFolhaMensal.clear();

  c.FEmpresaJaCalculada = 0;
  IncrementarBarraProgressoTotal();
  FProgresso->ConfigurarProgressoParcial(func != nullptr ? func->RecordCount() : 0, "Funcionários...");
  FBaseMesAntNormal = 0;
  FBaseMesAnt13 = 0;
  FValorMesAnt = 0;
  std::string chaveAnterior;
  c.FUltCodigoEmpresa = 0;
  c.FUltCodigoFuncContr = 0;
  if (func != nullptr) func->First();
  // A vacation run goes only through contracts with a receipt, as its
  // advance skips the others: so does its start, whatever contract the
  // person's order puts first. With no receipt at all, the first tells it.
  if (func != nullptr && ((c.FCodigoTipoCalc == tncfFerias && !c.FCalculandoProvisao) ||
                          c.FCodigoTipoCalc == tncfFeriasColet)) {
    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    while (!func->Eof() && !(rec != nullptr && rec->Active() &&
                             rec->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                         pl::VarArrayOf({pl::Variant(Inteiro(func, 1)), pl::Variant(Inteiro(func, 2))}))))
      func->Next();
    if (func->Eof()) func->First();
  }

  // History keys a block at a time for the pass: a trip to the generator per
  // block of employees rather than per employee. Whatever is left in hand
  // when the pass ends is dropped (a gap, as a failed employee leaves).
  if (!FSeqHistCalculoMensal) FSeqHistCalculoMensal = std::make_shared<TnReservaSequencia>("GENHISTCALCULOMENSAL");
  FSeqHistCalculoMensal->SetBloco(std::min(func != nullptr ? func->RecordCount() : 1, 200));
  // The IRRF sequences of the run's contracts are read once, when first
  // needed, and followed by the pass.
  EsquecerUltSeqIRRF();
  FUltSeqIRRFAtivo = true;
  struct TFimDaPassagem {
    TmoxOCalculo& calc;
    TnReservaSequencia& seq;
    ~TFimDaPassagem() {
      seq.Descartar();
      seq.SetBloco(1);
      calc.FUltSeqIRRFAtivo = false;
      calc.EsquecerUltSeqIRRF();
    }
  } fimDaPassagem{*this, *FSeqHistCalculoMensal};
  // The event register is cloned before the pass and not changed in it: an
  // event's incidences are read from it once for all the pass's employees.
  const TEscopoIncidenciasEvento incidenciasDaPassagem;

  // Progress, advance and clean-up of the current record; also run when an
  // exception leaves the pass.
  auto avancar = [&] {
    const int empresa = Inteiro(func, 1);
    const int contrato = Inteiro(func, 2);
    const std::string chave = std::to_string(empresa) + std::to_string(contrato);
    if (chave != chaveAnterior) AtualizarProgresso();
    chaveAnterior = chave;
    c.FUltCodigoEmpresa = empresa;
    c.FUltCodigoFuncContr = contrato;
    ProximoRegistroFuncionario();
    c.LimparDados();
  };

  // One save point per employee (all its records: the receipts of a
  // vacation run are records of one employee): its earlier results are
  // removed under it right before its new ones are calculated, so the
  // employee is undone whole when it fails and the timed commit, between
  // employees, only ever commits whole employees.
  std::optional<pl::TSavePoint> ponto;
  std::pair<int, int> chaveAtual{0, 0};
  bool falhou = false;
  bool alterou = false;
  int gravadosConfirmados = FFuncionariosGravados;  // as of the last commit
  int iniciados = 0;                                // employees begun
  bool transacaoAberta = con != nullptr;
  // The employees' rows go to the server many employees at a time; one
  // whose rows fail there is undone alone and reported as if it had failed
  // at its own end (TratarFalhasDoGrupo).
  pl::TGrupoGravacao grupo(con);
  struct TUnidade {
    std::pair<int, int> chave;
    bool contado;  // counted among the employees recorded
  };
  std::map<std::int64_t, TUnidade> unidades;
  std::int64_t proximaUnidade = 0;
  std::int64_t unidadeAtual = -1;
  auto confirmar = [&] {
    transacaoAberta = false;
    con->Commit(1);
    gravadosConfirmados = FFuncionariosGravados;
  };
  auto concluirFuncionario = [&] {
    if (ponto) {
      ponto->Liberar();
      ponto.reset();
      if (alterou) ++FFuncionariosGravados;
      if (const auto it = unidades.find(unidadeAtual); it != unidades.end()) it->second.contado = alterou;
    }
    chaveAtual = {0, 0};
  };
  auto desfazerFuncionario = [&] {
    if (ponto) {
      ponto->Desfazer();
      ponto.reset();
    }
    // Its IRRF rows are gone: read the sequences again when needed.
    EsquecerUltSeqIRRF();
  };
  // The employee's failure, told as the run tells it: a database failure
  // in the clerk's words, naming the contract, without the statement. The
  // contract keeps its earlier results, and the steps after the loop leave
  // it alone.
  auto relatarFalha = [&](int empresa, int contrato, std::string mensagem, bool doBanco = false) {
    FContratosComFalha.insert({empresa, contrato});
    if (doBanco || pl::TemComandoSQL(mensagem) || mensagem.find("\nDetalhe do motor: ") != std::string::npos)
      mensagem = pl::FraseErroBanco("Erro do banco de dados ao calcular o contrato " +
                                        std::to_string(contrato) + " da empresa " + std::to_string(empresa),
                                    mensagem);
    if (pl::EhUsoInterno() && !pl::ModoTeste())
      pl::nMessageDlg("TmoxOCalculo.LoopFuncionarios Emp:" + std::to_string(empresa) +
                          " Func:" + std::to_string(contrato) + "\r\n" + mensagem + "\r\n",
                      pl::mtError, {"OK"});
    if (c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem(mensagem, pl::ntMsgConfirmacao);
      c.FGerenteAviso->AddErro("", empresa, contrato);
      c.FGerenteAviso->FTemErros = true;
    }
    AtualizarEtapaCalcAutoComErro(empresa, mensagem);
  };
  // A contract of a vacation run with no receipt of the run's dates, whose
  // withdrawn receipt of those dates this run took away (told in its
  // notice): that removal was its work, nothing is left to calculate, and
  // it is no failure.
  auto soReciboRetirado = [&](int empresa, int contrato) {
    if (c.FCodigoTipoCalc != tncfFerias || c.FCalculandoProvisao) return false;
    const bool retirado =
        std::any_of(FFontesRemovidas.begin(), FFontesRemovidas.end(), [&](const TnFonteAlterada& f) {
          return f.Tipo == TnTipoFonte::ReciboFerias && f.Empresa == empresa && f.Contrato == contrato &&
                 f.DataInicialFerias >= FJanelaFontes.Inicio && f.DataInicialFerias <= FJanelaFontes.Fim;
        });
    // Only then is the receipt cursor asked (as the loop's advance asks it).
    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    return retirado && !(rec != nullptr && rec->Active() &&
                         rec->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                     pl::VarArrayOf({pl::Variant(empresa), pl::Variant(contrato)})));
  };
  // Employees whose waiting rows failed on the server (already undone there).
  auto tratarFalhasDoGrupo = [&] {
    for (std::vector<pl::TGrupoGravacao::TFalha> falhas; !(falhas = grupo.Falhas()).empty();)
      for (const pl::TGrupoGravacao::TFalha& f : falhas) {
        // A damaged database stops the pass: nothing more is written.
        if (pl::BancoDanificado()) throw pl::EDatabaseError(f.mensagem, pl::neBancoDanificado);
        const auto it = unidades.find(f.id);
        if (it == unidades.end()) continue;
        const TUnidade u = it->second;
        unidades.erase(it);
        if (f.id == unidadeAtual && ponto) {
          // Still in progress: undone as a failure of its own.
          desfazerFuncionario();
          falhou = true;
          alterou = false;
        } else {
          if (u.contado) --FFuncionariosGravados;
          EsquecerUltSeqIRRF();
        }
        relatarFalha(u.chave.first, u.chave.second, f.mensagem);
      }
  };

  // The pass's transaction opens where its handler closes it on any way
  // out: a stop heard by the preparation above leaves no level open, which
  // would hold the run's later work (the release of its marks) uncommitted.
  if (con != nullptr) con->StartTransaction(1);
  try {
    while (Inteiro(func, 1) >= 1 && !FAbortarCalculo) {
      const int empresa = Inteiro(func, 1);
      const int contrato = Inteiro(func, 2);
      c.FIndiceMediaPorEvento.clear();
      bool achou = false;
      if (c.FcurMultVinculoFunc) {
        pl::Variant chave = pl::VarArrayOf(
            {pl::Variant(empresa), func->FieldByName("CPFFunc")->Value(), pl::Variant(contrato)});
        achou = c.FcurMultVinculoFunc->Locate("CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR", chave);
      }
      c.FTemMultiploVinculo = achou && CalculaMultiploVinculo(c);

      if (c.FCalculandoMultiploVinculo && !c.FTemMultiploVinculo) {
        c.FCodigoEmpresa = empresa;
      } else {
        if (c.FCalculandoMultiploVinculo) {
          c.FUltCodigoEmpresa = 0;
          c.FUltCodigoFuncContr = 0;
        }
        if (std::pair{empresa, contrato} != chaveAtual) {
          concluirFuncionario();
          // Tests: before the Nth employee, those before it calculated.
          pl::PontoDeEspera(("calculo-funcionario-" + std::to_string(++iniciados)).c_str());
          // The timed commit runs between employees, never inside one (it
          // sends what waits: the failures there are reported first).
          if (con != nullptr && !pl::ModoTeste()) {
            const bool confirmou = con->ForceCommitStartTransactionTempo(1);
            tratarFalhasDoGrupo();
            if (confirmou) gravadosConfirmados = FFuncionariosGravados;
          }
          chaveAtual = {empresa, contrato};
          falhou = false;
          alterou = false;
          if (con != nullptr) {
            ponto.emplace(con);
            unidadeAtual = proximaUnidade++;
            unidades[unidadeAtual] = {chaveAtual, false};
            grupo.IniciarUnidade(unidadeAtual);
          }
          // Reported as an error for faulty data when the run loaded its
          // contracts: neither calculated nor recorded, it keeps its
          // complete earlier results as a contract that fails here does.
          if (FContratosComFalhaDeDados.count(chaveAtual) != 0) {
            falhou = true;
            FContratosVistos.insert(chaveAtual);
          }
        } else if (con != nullptr && !falhou) {
          // Another part of the same employee: its rows so far go first.
          grupo.RetomarUnidade();
          tratarFalhasDoGrupo();
        }
        if (!falhou) {
          // The reads made meanwhile are the contract's.
          const pl::TContratoDasLeituras leiturasDoContrato(empresa, contrato);
          try {
            // An employee of several bonds is recorded by the second pass:
            // its earlier results go there.
            const bool gravaNestaPassagem = !c.FTemMultiploVinculo || c.FCalculandoMultiploVinculo;
            if (FRemocaoPorFuncionario && gravaNestaPassagem && FContratosVistos.count(chaveAtual) == 0) {
              PrepararGravacaoFuncionario(empresa, contrato);
              alterou = true;
            }
            if (!TemEmpComCalcCompetPosterior(empresa) && !soReciboRetirado(empresa, contrato)) {
              AtualizarTempo("Tempo Cálculo: ");
              if (pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(
                      empresa, static_cast<pl::TnEtapaCalcAuto>(PegarEtapaCalc()))) {
                ProcessarFuncionario();
                GuardarMesesDeMedia(empresa, contrato);
                alterou = true;
              }
            }
            // What of the employee still waits may go with the employees
            // after it (or goes now, when it cannot wait): its failure is
            // the employee's.
            if (con != nullptr) grupo.ConcluirPassagem();
          } catch (const pl::EAbort&) {
            throw;
          } catch (const std::exception& e) {
            if (pl::BancoDanificado()) throw;
            desfazerFuncionario();
            unidades.erase(unidadeAtual);
            falhou = true;
            alterou = false;
            relatarFalha(empresa, contrato, e.what(), dynamic_cast<const pl::EDatabaseError*>(&e) != nullptr);
          }
          if (con != nullptr) tratarFalhasDoGrupo();
        }
      }
      avancar();
    }
    concluirFuncionario();
    if (con != nullptr) {
      grupo.Enviar();
      tratarFalhasDoGrupo();
    }
    if (transacaoAberta) confirmar();
  } catch (...) {
    std::exception_ptr erro = std::current_exception();
    if (pl::BancoDanificado()) {
      // Nothing more goes into a damaged file: what the pass did since the
      // last commit is undone, the employees finished before included.
      if (transacaoAberta) {
        transacaoAberta = false;
        try {
          con->RollBack(1);
        } catch (...) {
        }
      }
      ponto.reset();
    } else {
      // The employee in progress keeps its earlier results; those finished
      // before it keep their new ones (those whose rows wait go first).
      try {
        desfazerFuncionario();
      } catch (...) {
      }
      if (con != nullptr) {
        try {
          grupo.Enviar();
          tratarFalhasDoGrupo();
        } catch (...) {
        }
      }
      try {
        avancar();
      } catch (...) {
      }
      if (transacaoAberta) {
        try {
          confirmar();
        } catch (...) {
        }
      }
    }
    // A failed commit kept nothing since the one before.
    FFuncionariosGravados = gravadosConfirmados;
    const std::string texto = FRemocaoPorFuncionario ? TextoCalculoParcial() : std::string();
    if (FFuncionariosGravados > 0 && !texto.empty()) pl::InformarTrabalhoMantido(texto);
    const std::string depois = texto.empty() ? "" : "\r\n" + texto;
    try {
      std::rethrow_exception(erro);
    } catch (const pl::EAbort& e) {
      if (texto.empty()) throw;
      throw pl::EAbort(std::string(e.what()) + " " + texto);
    } catch (const pl::EDatabaseError& e) {
      // The recording of the pass (its waiting rows, its commit), in the
      // clerk's words and without the statement.
      throw pl::EDatabaseError(
          pl::FraseErroBanco("Erro do banco de dados ao gravar o cálculo dos funcionários da empresa " +
                                 std::to_string(c.FCodigoEmpresa),
                             e.what()) +
              depois,
          e.Tipo(), e.Codigo(), e.SQLState());
    } catch (const std::exception& e) {
      if (texto.empty()) throw;
      throw pl::Exception(std::string(e.what()) + depois);
    }
  }
  if (FAbortarCalculo && FRemocaoPorFuncionario) {
    if (FFuncionariosGravados > 0) pl::InformarTrabalhoMantido(TextoCalculoParcial());
    throw pl::EAbort("Cálculo cancelado pelo usuário. " + TextoCalculoParcial());
  }
  // The employees stand recorded: a stop in the steps after them undoes
  // only those steps.
  if (FRemocaoPorFuncionario && FFuncionariosGravados > 0)
    pl::InformarTrabalhoMantido("Os resultados dos funcionários calculados (" + std::to_string(FFuncionariosGravados) +
                                ") foram gravados; as etapas seguintes do cálculo não foram concluídas.");
}

void TmoxOCalculo::ProximoRegistroFuncionario() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* func = c.FcurFuncionario.get();
  auto proximoFunc = [&] {
    func->Next();
    if (func->Eof()) func->LimparBuffers();
  };
  auto assumirFuncionario = [&] {
    c.FCodigoEmpresa = Inteiro(func, 1);
    c.setCodigoFuncContr(Inteiro(func, 2));
    c.PegarCodigoAssiduidade();
  };
  auto reciboDoFuncionario = [&] {
    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    return rec != nullptr &&
           rec->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                       pl::VarArrayOf({pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}));
  };

  if (c.FUtilMemCalc) {
    pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
    mem->ExcluirMemCalculo(mem->IdTemporario1);
    mem->ExcluirMemCalculo(mem->IdTemporario2);
    mem->LimparRegistrosInvalidos();
    if (!c.FCalculandoMultiploVinculo || c.FTemMultiploVinculo) mem->GravarMemCalculoArquivo(GetArquivoMemCalc(), pl::ConfigSaida().Pasta);
  }

  const int tipo = c.FCodigoTipoCalc;
  if (c.FCalculandoProvisao && tipo == tncfFerias) {
    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    // A further receipt keeps the same record; the loop's key check already
    // keeps that employee from being counted twice.
    bool achouMesAnterior = false;
    if (rec != nullptr) rec->Next();
    if (rec == nullptr || rec->Eof()) {
      if (c.FcurProvisao) {
        const pl::TDateTime mesAnterior = pl::IncMonth(c.FCompet, -1);
        for (c.FcurProvisao->First(); !c.FcurProvisao->Eof(); c.FcurProvisao->Next()) {
          if (c.FcurProvisao->FieldByName("Utilizado")->AsString() != "0") continue;
          c.FcurProvisao->Edit();
          c.FcurProvisao->FieldByName("Utilizado")->SetAsString("2");
          c.FcurProvisao->Post();
          if (c.FcurProvisao->FieldByName("Compet")->AsDateTime() == mesAnterior) {
            achouMesAnterior = true;
            break;
          }
        }
      }
      if (rec != nullptr) rec->LimparBuffers();
    }
    if (Inteiro(rec, 0) == 0 && (EhCalculoProvisaoFeriasEmDias() || !achouMesAnterior)) {
      proximoFunc();
      c.curReciboFerias.reset();
      assumirFuncionario();
      c.FDataDemFunc = 0;
      if (Inteiro(func, 1) >= 1) {
        const pl::TDateTime dataDem = func->Fields(4)->AsDateTime();
        if (dataDem != 0 && dataDem <= c.FDataFinal) c.FDataDemFunc = dataDem;
        SQLReciboFerias();
        if (c.curReciboFerias) c.curReciboFerias->First();
      }
    }
    return;
  }

  if (tipo == tncfFeriasColet) {
    pl::TnClientDataSet* rec = c.curReciboFerias.get();
    auto zerarTotais = [&] {
      c.FDctoAdtoFerias = false;
      c.FBaseIRRFColet = c.FValorIRRFColet = c.FBaseINSSColet = c.FValorINSSColet = 0;
    };
    if (rec != nullptr) rec->Next();
    if (rec != nullptr && !rec->Eof() && rec->Fields(0)->AsInteger() == Inteiro(func, 1) &&
        rec->Fields(1)->AsInteger() == Inteiro(func, 2)) {
      // Another receipt of the same employee: carry the taxes of the ones before.
      c.FDctoAdtoFerias = true;
      TDadosEvento* ev = nullptr;
      c.EncontrarEvento(13997, ev, true);
      c.FBaseIRRFColet += ev->Valor;
      c.EncontrarEvento(13972, ev, true);
      c.FValorIRRFColet += ev->Valor;
      if (pl::StartOfTheMonth(rec->Fields(3)->AsDateTime()) == pl::StartOfTheMonth(c.FCompet)) {
        c.FValorINSSColet += ev->Base;
        c.EncontrarEvento(13955, ev, true);
        c.FBaseINSSColet += ev->Base;
      }
      return;
    }
    // The next contract with a receipt, also after the receipts' last one:
    // the receipts go by contract code, the contracts in the person's order.
    zerarTotais();
    if (rec != nullptr && rec->Eof()) rec->LimparBuffers();
    do {
      proximoFunc();
      assumirFuncionario();
    } while (Inteiro(func, 1) >= 1 && !reciboDoFuncionario());
    return;
  }

  if (tipo == tncfFerias && !c.FCalculandoProvisao) {
    do {
      proximoFunc();
      assumirFuncionario();
    } while (Inteiro(func, 1) >= 1 && !reciboDoFuncionario());
    return;
  }

  proximoFunc();
}
