#pragma once
// After a calculation screen's run: the personnel notifications the run's
// notification manager collected, shown in the screen's notice tree.
class TCalculoFolha;

namespace pl {
class TnDMDovodOroza;
}

namespace staffdesk {

// Nothing when the run made no manager. Callers set the runner's
// NotificacoesNoAviso to false, so the rows are shown once, here.
void MostrarNotificacoesCalculo(pl::TnDMDovodOroza& tela, const TCalculoFolha& calculo);

}  // namespace staffdesk
