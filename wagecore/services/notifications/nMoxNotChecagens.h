#pragma once
// The twenty personnel checks with their group titles. Their look at the
// employee's data is not built yet: an enabled check tells the run's notice
// tree so once, under its title, instead of adding rows.
#include <string>

#include "wagecore/services/notifications/nMoxNotificacoes.h"

class TnMoxNotChecagemPendente : public TnMoxNotChecagem {
 public:
  TnMoxNotChecagemPendente(const char* classe, const char* titulo);
  // Adds "<classe>: não disponível ainda" to the container's notice tree the
  // first time; without a notice tree it raises that message.
  void Executar(pl::TnNotFiltro& filtro) override;
  const char* NomeClasse() const noexcept { return classe_; }

 private:
  const char* classe_;
  bool avisado_ = false;
};

#define FOLHA_CHECAGEM_PENDENTE(Classe, Titulo)             \
  class Classe : public TnMoxNotChecagemPendente {          \
   public:                                                  \
    Classe() : TnMoxNotChecagemPendente(#Classe, Titulo) {} \
  };

FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemFerias, "Férias Vencidas")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemProgFerias, "Programação de Férias")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemContExp, "Contratos de Experiência")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemEfetExp, "Alteração de Salário na Efetivação da Experiência")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemCNH, "Carteira de Habilitação")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemExameMedico, "Exames Médicos Periódicos")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemRetornoTrab, "Exames de Retorno ao Trabalho")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemMudancaFunc, "Exames de Mudança de Função")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemDoc, "Documentos Pendentes")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemDocDepend, "Documentação de Dependentes")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemEvento, "Eventos Calculados")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemEstab, "Estabilidade")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagem30AntDataBase, "30 dias anterior a data base")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemAvPrevioProp, "Aviso Prévio Proporcional")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemPerConflit, "Afastamentos")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemRetAfast, "Retorno Afastamento")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemDebitoFolha, "Débitos de Folha de Pagamento")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemSeguroVida, "Seguro de Vida")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemAvisoPrevio, "Aviso Prévio")
FOLHA_CHECAGEM_PENDENTE(TnMoxNotChecagemDataSindicatoCateg, "Data Base Categoria - Dissídio Coletivo")

#undef FOLHA_CHECAGEM_PENDENTE
