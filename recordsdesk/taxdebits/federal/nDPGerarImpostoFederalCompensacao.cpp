// The retention totals of the services rendered and the compensation of the
// competence's federal debits with its credits.
#include <exception>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Container.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "recordsdesk/taxdebits/federal/EtapaTransacao.h"
#include "recordsdesk/taxdebits/federal/nDPGerarImpostoFederal.h"
#include "recordsdesk/taxdebits/federal/nMoxApurarRetencaoINSSServicosPrestados.h"
#include "wagebase/dctfweb/nEnumTipoDCTFWeb.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"

using namespace pl;
using TSQL = TnMoxSQLCalculoPatronaleSocialDebitos;

// Asks the container for the calculator by interface id and hands it the run's company, processing
// group, competence and message list. Nothing is returned here: anything Executar throws goes
// straight to the caller, because only the lookup sits inside the try.
void TnDPGerarImpostoFederal::ApurarRetencaoServicosPrestados() {
  std::shared_ptr<IApurarRetencaoINSSServicosPrestados> s;
  try {
    // The specific catch has to stand before the general one. A missing registration gets the
    // short text, while another failure during the lookup keeps its own message inside the new
    // one.
    s = Container().Resolve<IApurarRetencaoINSSServicosPrestados>(kIIDApurarRetencaoINSSServicosPrestados);
  } catch (const EInterfaceNaoSuportada&) {
    throw Exception("TContainerDependencia: Interface não suportada");
  } catch (const std::exception& e) {
    throw Exception(std::string("TContainerDependencia: Erro ao buscar Classe \"") + e.what() +
                    "\". Verifique se a unit da classe está sendo inicializada");
  }
  // A lookup that ends without an exception but yields a null pointer is reported like an
  // unsupported interface, so the chained call below never runs on null.
  if (!s) throw Exception("TContainerDependencia: Interface não suportada");
  s->SetCodigoEmpresa(FCodigoEmpresa)
      .SetGrupoProcessamento(FGrupoProcessamento)
      .SetCompetencia(FCompet)
      .SetMsgTreeLista(GetMsgTreeLista())
      .Executar();
}

namespace {

// A debit being paid.
struct TDebitoCompensar {
  int empresa = 0;
  int chave = 0;
  int estab = 0;
  Variant dataLcto;
  Variant dataVenc;
  double valor = 0;
};

}  // namespace

// Loads debits and credits into memory, matches them company by company, and only queues SQL in
// FBlock while doing so. The database is changed by the single ExecuteBlock near the end, followed
// by the commit. A run without debits or without credits ends earlier, with a confirmation message
// and no transaction.
void TnDPGerarImpostoFederal::GerarCompensacoes() {
  // The earlier compensation rows were kept with the earlier debits: spending
  // the credits again would compensate the debits twice.
  if (!FDebitosGerados) {
    FAvisos->AddErro(
        "As compensações dos Impostos Federais não foram geradas, pois ocorreu um erro na geração dos "
        "Impostos Federais!");
    return;
  }
  TParams pd;
  pd.Add("PCOMPET", ftDate).SetAsDateTime(FCompet);
  pd.Add("PFORMAPAGAMENTO", ftInteger).SetAsInteger(PegarFormaPagamento());
  std::unique_ptr<TnClientDataSet> debitos =
      ExecutarSQL(Format(TSQL::GetSQLDebitoFederal(), {FiltroEmpresas("DF.CODIGOEMPRESA")}), pd);
  if (debitos->IsEmpty()) {
    FAvisos->AddConfirmacao("Nenhum Débito encontrado para compensação dos Débitos Federais!");
    return;
  }
  TParams pc;
  pc.Add("PCOMPET", ftDate).SetAsDateTime(FCompet);
  pc.Add("PINDAPURACAO", ftInteger).SetAsInteger(FIndApuracao);
  std::unique_ptr<TnClientDataSet> creditos =
      ExecutarSQL(Format(TSQL::GetSQLValorCreditoOrigem(), {FiltroEmpresas("CODIGOEMPRESA")}), pc);
  if (creditos->IsEmpty()) {
    FAvisos->AddConfirmacao("Nenhum Crédito encontrado para a compensação dos Débitos Federais!");
    return;
  }

  // Each company's debits, in the cursor's priority, and its credit
  // balances by origin: a company's debits are paid with its own credits.
  std::vector<int> empresas;
  // A map iterates by company number, so the separate vector empresas keeps the order in which the
  // companies first appear in the cursor.
  std::map<int, std::vector<TDebitoCompensar>> debitosEmpresa;
  for (debitos->First(); !debitos->Eof(); debitos->Next()) {
    TDebitoCompensar d;
    d.empresa = debitos->FieldByName("CODIGOEMPRESA")->AsInteger();
    d.chave = debitos->FieldByName("CHAVEDEBITOFED")->AsInteger();
    d.estab = debitos->FieldByName("CODIGOESTAB")->AsInteger();
    d.dataLcto = debitos->FieldByName("DATALCTOCTR")->AsVariant();
    d.dataVenc = debitos->FieldByName("DATAVENCIMENTO")->AsVariant();
    d.valor = RoundValor(debitos->FieldByName("VALORDEBITO")->AsFloat(), 4);
    auto& lista = debitosEmpresa[d.empresa];
    // The test must come before the push_back: an empty list is what marks the first debit of a
    // company, and so each company enters empresas once.
    if (lista.empty()) empresas.push_back(d.empresa);
    lista.push_back(std::move(d));
  }
  std::map<std::pair<int, int>, double> saldos;
  std::map<int, std::vector<int>> origens;
  for (creditos->First(); !creditos->Eof(); creditos->Next()) {
    const int empresa = creditos->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int origem = creditos->FieldByName("ORIGEMCREDITO")->AsInteger();
    const double valor = creditos->FieldByName("VALORCREDITO")->AsFloat();
    // Several credit rows may share one origin. The first creates a balance of 0 and the rest add
    // to it: rows of 70 and 50 give 120. Only the first one lists the origin, so origens holds it
    // once, in cursor order.
    auto [it, novo] = saldos.try_emplace({empresa, origem}, 0.0);
    it->second = RoundValor(it->second + valor, 4);
    if (novo) origens[empresa].push_back(origem);
  }

  TnDMConexao& con = *nDMConexao();
  // FBlock is a member used by other steps too, so commands still queued there must not run
  // together with the compensations.
  FBlock->LimparCommands();
  TEtapaTransacao trans;
  try {
    FProgresso->ConfigurarProgressoParcial(0, "Gerando Compensações dos Créditos Federais...");
    FProgresso->IncProgressoParcial(0);
    const std::string usuario = InteiroParaSQL(con.CodigoUsuario());
    for (const int empresa : empresas) {
      const std::vector<TDebitoCompensar>& lista = debitosEmpresa[empresa];
      std::size_t proximo = 0;
      // Points into lista, which is not changed during the loop, so the address stays valid.
      // Together with restante it carries a partly paid debit over to the next origin.
      const TDebitoCompensar* lembrado = nullptr;
      double restante = 0;
      int origemAtual = 0;
      double creditoAtual = 0;
      // Works on the current lembrado and origemAtual through reference captures, so both must be
      // set before the call. Running amounts keep four decimals, and the recorded value is rounded
      // to two.
      auto inserirCredito = [&](double valor) {
        FBlock->AddCommand(
            Format(TSQL::GetSQLInsertCreditoFederal(),
                   {InteiroParaSQL(lembrado->empresa), InteiroParaSQL(lembrado->chave),
                    InteiroParaSQL(lembrado->estab), InteiroParaSQL(7),
                    ValorParaSQL(lembrado->dataLcto, kTipoCampoData),
                    ValorParaSQL(lembrado->dataVenc, kTipoCampoData),
                    ValorParaSQL(RoundValor(valor, 2), kTipoCampoReal), ValorParaSQL(0.0, kTipoCampoReal),
                    ValorParaSQL(0.0, kTipoCampoReal), InteiroParaSQL(origemAtual), usuario,
                    ValorParaSQL(Variant::FromDate(Now()), kTipoCampoDataHora), InteiroParaSQL(1)}));
      };
      auto atualizarSituacao = [&](int situacao) {
        FBlock->AddCommand(Format(
            TSQL::GetSQLUpdateDebitoFederal(),
            {InteiroParaSQL(situacao), InteiroParaSQL(lembrado->empresa), InteiroParaSQL(lembrado->chave)}));
      };
      // Pays lembrado from the current origin. With debits of 100 and 50 and origins of 120 and
      // 40, the first origin pays 100 (situation 3) and then 20 of the second debit (situation 2),
      // leaving restante at 30. The second origin pays those 30, the debit moves to 3, and 10 of
      // credit is left.
      auto compensarDebito = [&]() {
        if (creditoAtual >= restante) {
          inserirCredito(restante);
          creditoAtual = RoundValor(creditoAtual - restante, 4);
          restante = 0;
          saldos[{empresa, origemAtual}] = creditoAtual;
          atualizarSituacao(3);
        } else {
          inserirCredito(creditoAtual);
          restante = RoundValor(restante - creditoAtual, 4);
          saldos[{empresa, origemAtual}] = 0;
          creditoAtual = 0;
          atualizarSituacao(2);
        }
      };
      // Takes new debits while credit lasts. The index moves on even after a partial payment,
      // since the open part lives in restante and not in the list; stepping back would charge the
      // full value again.
      auto percorrerDebitos = [&]() {
        while (proximo < lista.size() && creditoAtual > 0) {
          lembrado = &lista[proximo];
          FProgresso->IncProgressoParcial(0);
          restante = lembrado->valor;
          compensarDebito();
          ++proximo;
        }
      };
      auto saldo = [&](int origem) {
        // An origin without credit of the company is a balance of 0.
        const auto it = saldos.find({empresa, origem});
        return it == saldos.end() ? 0.0 : it->second;
      };
      // The annual run spends one fixed origin only. The monthly run goes through all origins the
      // company has, in the order they were read.
      if (FIndApuracao == 2) {
        origemAtual = TnOrigemCreditoDctfWebEnum::EnumToValue(nocSalarioMaternidade13Esocial);
        creditoAtual = saldo(origemAtual);
        percorrerDebitos();
      } else {
        for (const int origem : origens[empresa]) {
          origemAtual = origem;
          creditoAtual = saldo(origem);
          FProgresso->IncProgressoParcial(0);
          // The remainder left by the previous origin must be settled before new debits are taken,
          // because percorrerDebitos overwrites lembrado and restante.
          if (restante > 0 && lembrado != nullptr) compensarDebito();
          percorrerDebitos();
        }
      }
    }
    // All companies go in one block and one commit, so an error in one of them leaves no
    // compensation from this run for the others.
    FBlock->ExecuteBlock();
    trans.Confirmar();
    FAvisos->AddConfirmacao(Format("Compensações dos Impostos Federais %s gerados com sucesso!",
                                   {FIndApuracao == 2 ? "Anual" : "Mensal"}));
  } catch (const EAbort&) {
    // The queue outlives this method, so it is emptied on failure as well. A cancellation then
    // travels on to the caller, while other errors end here as a message.
    FBlock->LimparCommands();
    throw;
  } catch (const std::exception& e) {
    FBlock->LimparCommands();
    trans.Desfazer();
    FAvisos->AddErro(std::string("Ocorreu um erro ao gerar as compensações dos Impostos Federais: ") +
                     e.what());
  }
}
