#pragma once
// The audits of the group "Contabilização": the companies that do not post
// (9999) and the listing placeholder (980); the order of calculation of
// debits and provisions (first audit of 920 to 970); the provisions against
// their apportionment, their own columns and the accounting balance (920,
// 930); the accounting tables and places of the calculated events and
// employees (910); the payroll's debits and net pay against the accounting
// movement and balance (910, 940, 950, 960, 970).
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

// What the accounting audits share: the findings of the current run and the
// closing "Nenhum problema encontrado" when there were none.
class TnMoxAuditoriaContabilBase : public TnMoxAuditoriaBase {
 public:
  std::string Cadastro() const override { return {}; }

 protected:
  void Achado(int empresa, std::string mensagem, TnVariantArray chave);
  void NenhumProblema();
  int FTotalRegistro = 0;
};

#define FOLHA_AUDITORIA_CONTABIL(Classe, TextoDescricao)               \
  class Classe : public TnMoxAuditoriaContabilBase {                   \
   public:                                                             \
    std::string Descricao() const override { return TextoDescricao; }  \
    void Executar(const pl::TParams& AParams) override;                \
    std::string TabelaAuditoria() const override { return #Classe; }   \
  };

FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaEmpresaNaoContabiliza, "CONFIGURAÇÕES EMPRESA")

FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisaoFeriasDiferencaHorario, "PROVISÃO DE FÉRIAS - Ordem de Cálculo")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisao13DiferencaHorario, "PROVISÃO 13° - Ordem de Cálculo")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaINSSDiferencaHorario, "INSS - Ordem de Cálculo")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaIRRFDiferencaHorario, "IRRF - Ordem de cálculo")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaFGTSGRRFDiferencaHorario, "FGTS/GRRF - Ordem de Cálculo")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaContribuicaoSindicalDiferencaHorario,
                         "CONTRIBUIÇÃO SINDICAL - Ordem de Cálculo")

FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisao13DiferencaRateio, "PROVISÃO 13° - Provisão X Rateios")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisaoFeriasDiferencaRateio, "PROVISÃO DE FÉRIAS - Provisão X Rateios")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisao13DiferencaSoma, "PROVISÃO 13° - Soma das Colunas")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisaoFeriasDiferencaSoma, "PROVISÃO DE FÉRIAS - Soma das Colunas")

FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisao13DiferencaValor,
                         "PROVISÃO 13° - Saldo Provisão Folha de Pagamento X Saldo Contábil")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaProvisaoFeriasDiferencaValor,
                         "PROVISÃO DE FÉRIAS - Saldo Provisão Folha Pagamento X Saldo Contábil")

FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaINSSDiferencaValores, "INSS - Débitos Folha de Pagamento X Movimento Contábil")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaContribuicaoSindicalDiferencaValores,
                         "CONTRIBUIÇÃO SINDICAL - Débitos Folha de Pagamento X Movimento Contábil")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaFGTSGRRFDiferencaValor, "FGTS/GRRF - Débitos Folha Pagamento X Movimento Contábil")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaCalculosDiferencaValor, "CÁLCULOS - Líquido Folha Pagamento X Movimento Contábil")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaIRRFDiferencaValores, "IRRF - Débitos Folha Pagamento X Saldo Contábil")

FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaCalculosProvento, "CÁLCULOS - Tabela Contábil dos Eventos")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaCalculosDesconto, "CÁLCULOS - Local Contábil dos Funcionários")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaCalculosOutros, "CÁLCULOS - Configuração das Tabelas Contábeis")
FOLHA_AUDITORIA_CONTABIL(TnMoxAuditoriaCalculosLocalContabil, "CÁLCULOS - Tabelas Contábeis das Provisões")

#undef FOLHA_AUDITORIA_CONTABIL

// The listing of postings: a placeholder that reads nothing and finds nothing.
class TnMoxAuditoriaListarLancamentos : public TnMoxAuditoriaBase {
 public:
  std::string Descricao() const override { return {}; }
  std::string Cadastro() const override { return "TnMoxDMFuncLocal"; }
  void Executar(const pl::TParams&) override {}
  std::string TabelaAuditoria() const override { return "TnMoxAuditoriaListarLancamentos"; }
};

namespace auditoria {

// The active company of the host (by default "gCodigoEmpresa"), which names
// the selected calculation period; a text that is not a whole number raises.
int EmpresaAtivaContabil(const char* variavel = "gCodigoEmpresa");
// The condition (beginning with " AND ") restricting `coluna` to the
// companies that post ("pEmpresasContabilizaSim"); "" when there are none.
std::string FiltroContabilizaSim(std::string_view coluna, const pl::TParams& p);
// The audited periods (FROM and joins): PCB the selected period of the
// active company, PC every period of its calculation type and competence,
// FPC their employees (with `eventos`, reached from their calculated events
// CE), with their company EP, contract FC, person FP and (with `local`) the
// work place FL of the period.
std::string PeriodosAuditados(bool eventos, bool local);
// The conditions naming the selected period.
constexpr const char* kPeriodoSelecionado =
    "PCB.CODIGOEMPRESA = :pCodigoEmpresa AND PCB.CODIGOPERCALCULO = :pCodigoPerCalculo";

}  // namespace auditoria
